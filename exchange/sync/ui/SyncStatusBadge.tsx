// The sync status where it is glanced at: a coloured dot on the sidebar's
// "Sync" entry, and the Today button "Sync: {label}" (hidden while off).
import { Link } from 'react-router';
import { RefreshCw } from 'lucide-react';
import { useSyncState } from './syncApi';

export function SyncDot() {
  const state = useSyncState().data;
  if (!state || state.status === 'off') return null;
  return <span className={`sync-dot sync-${state.colour}`} title={state.label} aria-hidden="true" />;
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
      <RefreshCw size={18} aria-hidden="true" className={state.status === 'syncing' ? 'spinning' : undefined} />
    </Link>
  );
}
