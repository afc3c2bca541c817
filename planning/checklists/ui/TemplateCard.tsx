// A template as a card: colour, name, item count, runs in progress and the
// schedule; "Start" and a menu (Edit, Duplicate, Delete). Pressing the card
// opens the editor.
import { MoreHorizontal, Play } from 'lucide-react';
import { Link, useNavigate } from 'react-router';
import type { ChecklistTemplateCard } from '@web/generated/views';
import { PopupMenu } from '@web/ui/PopupMenu';
import type { ChecklistActions } from './useChecklistActions';

export function TemplateCard({ card, actions }: { card: ChecklistTemplateCard; actions: ChecklistActions }) {
  const navigate = useNavigate();
  return (
    <div className="checklist-card checklist-template-card">
      <span className="checklist-tile" style={{ background: card.color }} aria-hidden="true" />
      <Link to={card.to} className="checklist-card-text">
        <span className="checklist-card-name">{card.name}</span>
        <span className="muted">{[card.itemsText, card.inProgress, card.schedule].filter(Boolean).join(' · ')}</span>
      </Link>
      <button
        type="button"
        className="button button-secondary"
        aria-label={card.startLabel}
        title={card.startHint ?? card.startLabel}
        disabled={card.startHint !== null}
        onClick={() => void actions.start(card.id)}
      >
        <Play size={14} aria-hidden="true" /> Start
      </button>
      <PopupMenu
        label={card.menuLabel}
        icon={<MoreHorizontal size={18} aria-hidden="true" />}
        items={[
          { label: 'Edit', run: () => navigate(card.to) },
          { label: 'Duplicate', run: () => void actions.duplicate(card.id, false) },
          { label: 'Delete', danger: true, run: () => actions.deleteTemplate(card.id) },
        ]}
      />
    </div>
  );
}
