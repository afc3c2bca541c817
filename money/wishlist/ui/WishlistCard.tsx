// The dashboard's Wishlist card: the first three wanted wishes with their
// price and how far they are saved for, each opening the Wishlist.
import { Link } from 'react-router';
import type { BridgeAnswer } from '@web/generated/views';
import { CardFrame, type CardProps } from '@web/ui/CardFrame';
import { SavingPart } from './SavingPart';

export function WishlistCard({ card, ...heading }: CardProps<BridgeAnswer<'wishlist.dashboard'>>) {
  return (
    <CardFrame
      {...heading}
      query={card}
      subtitle={card.data?.subtitle ?? undefined}
      link={card.data?.link}
      className="wishlist-card"
    >
      {(data) =>
        data.rows.length > 0 ? (
          <ul className="wishlist-card-rows" aria-label="Top wishes">
            {data.rows.map((row) => (
              <li key={row.id}>
                <Link to="/wishlist" className="wishlist-card-row">
                  <span className="wish-name">{row.name}</span>
                  {row.price && <span className="muted">{row.price}</span>}
                </Link>
                {row.saving && <SavingPart saving={row.saving} compact />}
              </li>
            ))}
          </ul>
        ) : (
          <p className="muted">{data.emptyText}</p>
        )
      }
    </CardFrame>
  );
}
