// One vault item as a row: the title (opening the editor) with the holder,
// the expiry badge, the number and the file count, and the row menu.
import { memo } from 'react';
import { MoreHorizontal } from 'lucide-react';
import type { VaultRow as Row } from '@web/generated/views';
import { PopupMenu } from '@web/ui/PopupMenu';
import type { VaultActions } from './useVaultActions';

export const VaultRow = memo(function VaultRow({ row, actions }: { row: Row; actions: VaultActions }) {
  return (
    <li className="vault-row">
      <div className="vault-row-body">
        <button type="button" className="vault-title" aria-label={row.openLabel} onClick={() => actions.edit(row.id)}>
          {row.title}
        </button>
        <span className={`vault-badge vault-badge-${row.badge.tone}`}>{row.badge.label}</span>
        {(row.number || row.files) && (
          <p className="muted vault-line">{[row.number, row.files].filter(Boolean).join(' · ')}</p>
        )}
      </div>
      <PopupMenu
        label={row.menuLabel}
        icon={<MoreHorizontal size={18} aria-hidden="true" />}
        items={[
          { label: 'Edit and files', run: () => actions.edit(row.id) },
          { label: 'Delete', danger: true, run: () => actions.remove(row.id) },
        ]}
      />
    </li>
  );
});

export function VaultRows({ label, rows, actions }: { label: string; rows: Row[]; actions: VaultActions }) {
  return (
    <ul className="vault-rows" aria-label={label}>
      {rows.map((row) => (
        <VaultRow key={row.id} row={row} actions={actions} />
      ))}
    </ul>
  );
}
