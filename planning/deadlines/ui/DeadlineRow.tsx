// One deadline as a row: the date tile on the category colour, the title
// (opening the dialog), the status chip, the line of facts, the chips of
// linked notes and tasks, the "Done" button and the row menu.
import { Link } from 'react-router';
import { Check, MoreHorizontal } from 'lucide-react';
import type { DeadlineRow as Row } from '@web/generated/views';
import { PopupMenu } from '@web/ui/PopupMenu';
import { deadlineDialog } from './deadlineDialog';
import type { DeadlineActions } from './useDeadlineActions';

interface Props {
  row: Row;
  actions: DeadlineActions;
}

export function DeadlineRow({ row, actions }: Props) {
  const linked = [...row.notes, ...row.tasks];
  return (
    <li className={`deadline-row${row.done ? ' deadline-row-done' : ''}`}>
      <span className="deadline-tile" aria-hidden="true">
        <span className="deadline-tile-month" style={{ background: row.tile.color }}>
          {row.tile.month}
        </span>
        <span className="deadline-tile-day">{row.tile.day}</span>
      </span>
      <div className="deadline-body">
        <div className="deadline-head">
          <button
            type="button"
            className={`deadline-title${row.done ? ' struck' : ''}`}
            aria-label={row.editLabel}
            onClick={() => deadlineDialog.open({ deadlineId: row.id })}
          >
            {row.title}
          </button>
          <span className={`deadline-status deadline-status-${row.status.kind}`}>{row.status.label}</span>
        </div>
        <p className="deadline-line muted">{row.line}</p>
        {linked.length > 0 && (
          <ul className="deadline-chips" aria-label={`Linked to ${row.title}`}>
            {linked.map((chip) => (
              <li key={chip.id}>
                <Link to={chip.to} className={`deadline-chip${chip.struck ? ' struck' : ''}`}>
                  {chip.label}
                </Link>
              </li>
            ))}
          </ul>
        )}
      </div>
      <div className="deadline-actions">
        {row.doneLabel && (
          <button
            type="button"
            className="button button-secondary"
            aria-label={row.doneLabel}
            onClick={() => void actions.markDone(row.id)}
          >
            <Check size={16} aria-hidden="true" /> Done
          </button>
        )}
        <PopupMenu
          label={row.menuLabel}
          icon={<MoreHorizontal size={18} aria-hidden="true" />}
          items={row.menu.map((item) => ({
            label: item.label,
            danger: item.action === 'delete',
            run: () => actions.run(item.action, row.id),
          }))}
        />
      </div>
    </li>
  );
}

export function DeadlineRows({ label, rows, actions }: { label: string; rows: Row[]; actions: DeadlineActions }) {
  return (
    <ul className="deadline-rows" aria-label={label}>
      {rows.map((row) => (
        <DeadlineRow key={row.id} row={row} actions={actions} />
      ))}
    </ul>
  );
}
