// The dashboard's Home card: the first six things coming up in the next 30 days.
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { HomeDialogHost } from './HomeDialogs';
import { ComingUpRows } from './HomeRows';

export function HomeCard({ card, ...heading }: CardProps<BridgeAnswer<'home.dashboard'>>) {
  // The dialog host rides along, so the palette can open a home dialog from Today.
  return (
    <>
      <CardFrame
        {...heading}
        query={card}
        subtitle={card.data?.subtitle ?? null}
        link={card.data?.link}
        className="home-card"
      >
        {(data) =>
          data.rows.length === 0 ? (
            <p className="muted">{data.emptyText}</p>
          ) : (
            <ComingUpRows label="Home coming up" rows={data.rows} />
          )
        }
      </CardFrame>
      <HomeDialogHost />
    </>
  );
}
