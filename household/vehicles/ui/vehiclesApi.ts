// What the vehicles screens get from the core. Linked bills are shown on a
// vehicle's page, so every query reads the finance tables too.
import { bridgeQuery } from '@web/queries';

export const VEHICLE_TABLES = [
  'vehicles',
  'vehicleLogs',
  'vehicleReminders',
  'bills',
  'payments',
  'categories',
  'settings',
];

export type VehiclesShow = 'inUse' | 'archived';

export const pageQuery = (show: VehiclesShow) => bridgeQuery('vehicles.page', { show }, VEHICLE_TABLES);
export const vehicleQuery = (id: string, all: boolean) => bridgeQuery('vehicles.vehicle', { id, all }, VEHICLE_TABLES);
export const dashboardQuery = () => bridgeQuery('vehicles.dashboard', {}, VEHICLE_TABLES);
export const vehicleEditorQuery = (vehicleId?: string) =>
  bridgeQuery('vehicles.vehicleEditor', vehicleId ? { vehicleId } : {}, VEHICLE_TABLES);
export const logEditorQuery = (vehicleId?: string, logId?: string) =>
  bridgeQuery('vehicles.logEditor', { vehicleId: vehicleId ?? '', logId: logId ?? '' }, VEHICLE_TABLES);
export const reminderEditorQuery = (vehicleId?: string, reminderId?: string) =>
  bridgeQuery('vehicles.reminderEditor', { vehicleId: vehicleId ?? '', reminderId: reminderId ?? '' }, VEHICLE_TABLES);
export const billsChoiceQuery = (id: string) => bridgeQuery('vehicles.billsChoice', { id }, VEHICLE_TABLES);
const DELETE_QUESTIONS = {
  vehicle: 'vehicles.deleteVehicleConfirmation',
  log: 'vehicles.deleteLogConfirmation',
  reminder: 'vehicles.deleteReminderConfirmation',
} as const;
export const deleteQuestionQuery = (what: keyof typeof DELETE_QUESTIONS, id: string) =>
  bridgeQuery(DELETE_QUESTIONS[what], { id }, VEHICLE_TABLES);
