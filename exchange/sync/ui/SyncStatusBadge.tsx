// The sync status where it is glanced at: the sidebar's "Sync" entry, the
// Today button "Sync: {label}" (hidden while off), and the Sync page's
// status line.
import { Link } from 'react-router';
import { CloudCheck, CloudOff, RefreshCw, TriangleAlert, type LucideIcon } from 'lucide-react';
import type { SyncState } from '@web/generated/views';
import { NavEntryLink } from '@web/shell/NavEntries';
import { useSyncState } from './syncApi';

const STATUS_ICONS: Record<SyncState['status'], LucideIcon> = {
  syncing: RefreshCw,
  idle: CloudCheck,
  offline: CloudOff,
  error: TriangleAlert,
  off: CloudOff,
};

export function SyncStatusIcon({ status, size }: { status: SyncState['status']; size: number }) {
  const Icon = STATUS_ICONS[status];
  return <Icon size={size} aria-hidden="true" className={status === 'syncing' ? 'spinning' : undefined} />;
}

// The sidebar's entry: a coloured dot, and its label in the entry's name
// ("Sync, Sync problem") for those who do not see the colour.
export function SyncNavEntry({ to, label, icon }: { to: string; label: string; icon: React.ReactNode }) {
  const state = useSyncState().data;
  const shown = state && state.status !== 'off' ? state : undefined;
  return (
    <NavEntryLink
      to={to}
      label={label}
      icon={icon}
      statusLabel={shown?.label}
      status={shown && <span className={`sync-dot sync-${shown.colour}`} title={shown.label} aria-hidden="true" />}
    />
  );
}

export function SyncTodayButton() {
  const state = useSyncState().data;
  if (!state || state.status === 'off') return null;
  return (
    <Link
      to="/sync"
      className={`icon-button sync-today sync-${state.colour}`}
      aria-label={`Sync: ${state.label}`}
      title={state.label}
    >
      <SyncStatusIcon status={state.status} size={18} />
    </Link>
  );
}
