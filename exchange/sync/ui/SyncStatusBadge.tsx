// The sync status where it is glanced at: a coloured dot on the sidebar's
// "Sync" entry (whose accessible name carries the label too), the Today
// button "Sync: {label}" (hidden while off), and the Sync page's status line.
import { Link } from 'react-router';
import { CloudCheck, CloudOff, RefreshCw, TriangleAlert, type LucideIcon } from 'lucide-react';
import type { SyncState } from '@web/generated/views';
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

export function SyncDot() {
  const state = useSyncState().data;
  if (!state || state.status === 'off') return null;
  return (
    <>
      <span className={`sync-dot sync-${state.colour}`} title={state.label} aria-hidden="true" />
      {/* Read with the entry's own name: "Sync, Sync problem". */}
      <span className="sync-dot-label">, {state.label}</span>
    </>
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
