// Which vehicles dialog is open (see dialogTarget): the vehicle, log entry
// or reminder dialog, new (with the vehicle a page gives) or editing one, or
// the question before deleting one of them. Pages, the dashboard card and
// the command palette open it.
import { dialogTarget } from '@web/ui/dialogTarget';

export type VehicleDialogTarget =
  | { kind: 'vehicle'; vehicleId?: string }
  | { kind: 'log'; vehicleId?: string; logId?: string }
  | { kind: 'reminder'; vehicleId?: string; reminderId?: string }
  | { kind: 'delete'; what: 'vehicle' | 'log' | 'reminder'; id: string };

export const vehicleDialog = dialogTarget<VehicleDialogTarget>();
