// What every vehicles screen does with a vehicle, entry or reminder: Done
// with Undo, open again and archive; deleting asks first in the dialog host
// (see VehicleDialogs).
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { vehicleDialog } from './vehicleDialog';

export interface VehicleActions {
  markDone(id: string): Promise<void>;
  reopen(id: string): Promise<void>;
  setArchived(id: string, archived: boolean): Promise<void>;
  delete(what: 'vehicle' | 'log' | 'reminder', id: string): void;
}

export function useVehicleActions(): VehicleActions {
  const notices = useNotices();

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
      delete: (what, id) => vehicleDialog.open({ kind: 'delete', what, id }),
    };
  }, [notices]);

  return actions;
}
