// What every habits screen does with a habit: toggle a day (with the core's
// notice), archive or restore with Undo, delete after asking with Undo. The
// returned `dialog` (the delete question) must be rendered by the screen.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';

export interface HabitActions {
  /** `date` leaves out: today (the core's). */
  toggle(id: string, date?: string): Promise<void>;
  setArchived(id: string, archived: boolean): Promise<void>;
  requestDelete(id: string): Promise<void>;
}

const UPDATE_FAILED = 'Could not update the habit.';

export function useHabitActions() {
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();
  const { ask, dialog } = useDeleteConfirmation();

  const actions = useMemo<HabitActions>(() => {
    const archive = (id: string, archived: boolean) => call('habits.update', { id, changes: { archived } });
    return {
      async toggle(id, date) {
        try {
          const result = await call('habits.toggleDay', date ? { id, date } : { id });
          notices.success(result.notice);
        } catch (error) {
          notices.failure(error, UPDATE_FAILED);
        }
      },
      async setArchived(id, archived) {
        try {
          const result = await archive(id, archived);
          notices.undoable(result.notice, () => archive(id, !archived));
        } catch (error) {
          notices.failure(error, UPDATE_FAILED);
        }
      },
      requestDelete: (id) =>
        ask(
          () => call('habits.deleteConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('habits.deleteHabit', { id }),
              (result) => call('habits.restoreHabit', { habit: result.removed }),
            ),
          'Could not delete the habit.',
        ),
    };
  }, [notices, deleteWithUndo, ask]);

  return { actions, dialog };
}
