// Vehicle reminders as rows (vehicle page, list page, dashboard): the title
// with the vehicle where given, the status pill, due date, repeat, last
// done, "Done" for open ones and a menu.
import { MoreHorizontal } from 'lucide-react';
import type { VehicleReminderRow } from '@web/generated/views';
import { PopupMenu, type MenuItem } from '@web/ui/PopupMenu';
import { vehicleDialog } from './vehicleDialog';
import type { VehicleActions } from './useVehicleActions';

export function ReminderRows({
  label,
  rows,
  actions,
}: {
  label: string;
  rows: VehicleReminderRow[];
  actions: VehicleActions;
}) {
  return (
    <ul className="vehicle-reminders" aria-label={label}>
      {rows.map((row) => (
        <ReminderRow key={row.id} row={row} actions={actions} />
      ))}
    </ul>
  );
}

function ReminderRow({ row, actions }: { row: VehicleReminderRow; actions: VehicleActions }) {
  const items: MenuItem[] = [
    { label: 'Edit reminder', run: () => vehicleDialog.open({ kind: 'reminder', reminderId: row.id }) },
  ];
  if (row.done) items.push({ label: 'Open again', run: () => void actions.reopen(row.id) });
  items.push({ label: 'Delete reminder', danger: true, run: () => actions.delete('reminder', row.id) });
  const details = [row.due, row.repeat, row.lastDone].filter(Boolean).join(' · ');
  return (
    <li className="vehicle-reminder">
      <div className="vehicle-reminder-main">
        <span className="vehicle-reminder-title">
          {row.title}
          {row.vehicle && <span className="muted"> · {row.vehicle}</span>}
        </span>
        <span className={`vehicle-pill vehicle-pill-${row.status.kind}`}>{row.status.label}</span>
        {details && <p className="muted vehicle-reminder-details">{details}</p>}
      </div>
      {!row.done && (
        <button
          type="button"
          className="button button-secondary"
          aria-label={row.doneLabel}
          onClick={() => void actions.markDone(row.id)}
        >
          Done
        </button>
      )}
      <PopupMenu label={row.menuLabel} icon={<MoreHorizontal size={18} />} items={items} />
    </li>
  );
}
