// One wish as a card on the Wishlist page: name, price, priority, category,
// the purchase, the saving part, notes; then the cooling pill or "Bought it",
// "Open link", "Warranty in Vault", and the card menu.
import { memo } from 'react';
import { Link } from 'react-router';
import { MoreHorizontal } from 'lucide-react';
import type { WishCard } from '@web/generated/views';
import { PopupMenu, type MenuItem } from '@web/ui/PopupMenu';
import { SavingPart } from './SavingPart';
import type { WishActions } from './useWishActions';

export const WishCardView = memo(function WishCardView({ card, actions }: { card: WishCard; actions: WishActions }) {
  const preset = card.warrantyPreset;
  const menu: MenuItem[] = [
    { label: 'Edit', run: () => actions.edit(card.id) },
    ...(card.canDrop ? [{ label: "Don't want it any more", run: () => actions.drop(card.id) }] : []),
    ...(card.canPutBack ? [{ label: 'Put back on the wishlist', run: () => actions.putBack(card.id) }] : []),
    ...(preset ? [{ label: 'Add warranty to Vault', run: () => actions.addWarranty(card.id, preset) }] : []),
    { label: 'Delete', danger: true, run: () => actions.remove(card.id) },
  ];
  return (
    <li className={`wish-card card${card.dimmed ? ' wish-card-dimmed' : ''}`} aria-label={card.name}>
      <div className="wish-card-head">
        <h3 className="wish-name">{card.name}</h3>
        <PopupMenu label={card.menuLabel} icon={<MoreHorizontal size={18} aria-hidden="true" />} items={menu} />
      </div>
      <p className="wish-line">
        {card.price && <strong className="wish-price">{card.price}</strong>}
        <span className={`wish-priority${card.priority.highlight ? ' wish-priority-high' : ''}`}>
          {card.priority.label}
        </span>
        {card.category && <span className="muted">{card.category}</span>}
      </p>
      {card.bought && <p className="muted">{card.bought}</p>}
      {card.saving && <SavingPart saving={card.saving} />}
      {card.notes && <p className="wish-notes muted">{card.notes}</p>}
      <div className="wish-actions">
        {card.cooling && <span className="wish-cooling">{card.cooling}</span>}
        {card.canBuy && (
          <button type="button" className="button button-secondary" onClick={() => actions.buy(card.id)}>
            Bought it
          </button>
        )}
        {card.link && (
          <a className="button button-plain" href={card.link} target="_blank" rel="noopener noreferrer">
            Open link
          </a>
        )}
        {card.warrantyLinked && (
          <Link className="button button-plain" to="/vault">
            Warranty in Vault
          </Link>
        )}
      </div>
    </li>
  );
});
