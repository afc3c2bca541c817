// The dashboard's Travel card: the next trip with its countdown, dates,
// packing and what is left to arrange, its ID warnings in short, and the way
// to all trips.
import { Link } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';

export function TravelCard({ card, ...heading }: CardProps<BridgeAnswer<'travel.dashboard'>>) {
  return (
    <CardFrame
      {...heading}
      query={card}
      subtitle={card.data?.subtitle ?? null}
      link={card.data?.link}
      className="travel-card"
    >
      {(data) =>
        data.trip ? (
          <>
            <Link to={data.trip.to} className="travel-card-trip">
              <strong>{data.trip.name}</strong>
              <span className="muted">{data.trip.line}</span>
            </Link>
            {data.trip.warnings.map((warning) => (
              <p key={warning} className="travel-tone-warning">
                {warning}
              </p>
            ))}
          </>
        ) : (
          <p className="muted">{data.emptyText}</p>
        )
      }
    </CardFrame>
  );
}
