// What every vehicles screen does with a vehicle, entry or reminder: Done
// with Undo, open again, archive, and the three deletions after asking, with
// Undo. The returned `dialog` (the delete question) must be rendered.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';

export interface VehicleActions {
  markDone(id: string): Promise<void>;
  reopen(id: string): Promise<void>;
  setArchived(id: string, archived: boolean): Promise<void>;
  deleteVehicle(id: string, afterwards?: () => void): void;
  deleteLog(id: string): void;
  deleteReminder(id: string): void;
}

export function useVehicleActions() {
  const notices = useNotices();
  const deleteWithUndo = useUndoableDelete();
  const { ask, dialog } = useDeleteConfirmation();

  const actions = useMemo<VehicleActions>(() => {
    const attempt = async (work: () => Promise<void>, failure: string) => {
      try {
        await work();
      } catch (error) {
        notices.failure(error, failure);
      }
    };
    return {
      markDone: (id) =>
        attempt(async () => {
          const done = await call('vehicles.markReminderDone', { id });
          notices.undoable(done.notice, () => call('vehicles.putBackReminder', { reminder: done.before }));
        }, 'Could not update the reminder.'),
      reopen: (id) =>
        attempt(
          async () => notices.success((await call('vehicles.reopenReminder', { id })).notice),
          'Could not update the reminder.',
        ),
      setArchived: (id, archived) =>
        attempt(async () => {
          const changed = await call('vehicles.setArchived', { id, archived });
          notices.undoable(changed.notice, () => call('vehicles.setArchived', { id, archived: !archived }));
        }, 'Could not update the vehicle.'),
      deleteVehicle: (id, afterwards) =>
        void ask(
          () => call('vehicles.deleteVehicleConfirmation', { id }),
          async () => {
            await deleteWithUndo(
              () => call('vehicles.deleteVehicle', { id }),
              (result) => call('vehicles.restoreVehicle', { removed: result.removed }),
              'Vehicle restored',
            );
            afterwards?.();
          },
          'Could not delete the vehicle.',
        ),
      deleteLog: (id) =>
        void ask(
          () => call('vehicles.deleteLogConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('vehicles.deleteLog', { id }),
              (result) => call('vehicles.restoreLog', { removed: result.removed }),
              'Entry restored',
            ),
          'Could not delete the entry.',
        ),
      deleteReminder: (id) =>
        void ask(
          () => call('vehicles.deleteReminderConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('vehicles.deleteReminder', { id }),
              (result) => call('vehicles.restoreReminder', { removed: result.removed }),
              'Reminder restored',
            ),
          'Could not delete the reminder.',
        ),
    };
  }, [notices, deleteWithUndo, ask]);

  return { actions, dialog };
}
