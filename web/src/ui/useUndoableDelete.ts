// Deletes through the core and offers "Undo" for 6 seconds: the deletion's
// answer carries its notice and what the restore operation needs. Undo shows
// `restored` (default "Restored") or "Could not undo.". A failed deletion
// throws to the caller (a confirmation dialog shows it).
//   const deleteWithUndo = useUndoableDelete();
//   await deleteWithUndo(() => call('tasks.deleteTasks', { ids }),
//                        (removed) => call('tasks.restoreTasks', { tasks: removed.removed }), 'Task restored');
import { useCallback } from 'react';
import { useNotices } from './Notices';

export function useUndoableDelete() {
  const notices = useNotices();
  return useCallback(
    async <R extends { notice: string }>(
      remove: () => Promise<R>,
      restore: (removed: R) => Promise<unknown>,
      restored?: string,
    ): Promise<R> => {
      const removed = await remove();
      notices.undoable(removed.notice, () => restore(removed), { restored });
      return removed;
    },
    [notices],
  );
}
