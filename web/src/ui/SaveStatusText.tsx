// The autosave's state in words beside an editor's heading; nothing when idle.
import type { SaveStatus } from './useAutosave';

const WORDS: Record<SaveStatus, string> = {
  idle: '',
  pending: 'Saving…',
  saving: 'Saving…',
  saved: 'Saved',
  error: 'Not saved',
};

export function SaveStatusText({ status }: { status: SaveStatus }) {
  return (
    <span className={`save-status save-status-${status}`} role="status">
      {WORDS[status]}
    </span>
  );
}
