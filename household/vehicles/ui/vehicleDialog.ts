// Which vehicles dialog is open (see dialogTarget): the vehicle, log entry
// or reminder dialog, new (with the vehicle a page gives) or editing one.
// Pages, the dashboard card and the command palette open it.
import { dialogTarget } from '@web/ui/dialogTarget';

export type VehicleDialogTarget =
  | { kind: 'vehicle'; vehicleId?: string }
  | { kind: 'log'; vehicleId?: string; logId?: string }
  | { kind: 'reminder'; vehicleId?: string; reminderId?: string };

export const vehicleDialog = dialogTarget<VehicleDialogTarget>();
