// What the travel screens get from the core. ID warnings read the vault and
// spending the finance payments, so every query reads those tables too.
import { bridgeQuery } from '@web/queries';

export const TRAVEL_TABLES = [
  'trips',
  'tripBookings',
  'packingTemplates',
  'vaultItems',
  'attachments',
  'payments',
  'categories',
  'settings',
];

export type TravelShow = 'upcoming' | 'past';

export const pageQuery = (show: TravelShow) => bridgeQuery('travel.page', { show }, TRAVEL_TABLES);
export const tripQuery = (id: string) => bridgeQuery('travel.trip', { id }, TRAVEL_TABLES);
export const dashboardQuery = () => bridgeQuery('travel.dashboard', {}, TRAVEL_TABLES);
export const tripEditorQuery = (tripId?: string) =>
  bridgeQuery('travel.tripEditor', tripId ? { tripId } : {}, TRAVEL_TABLES);
export const bookingEditorQuery = (tripId: string, bookingId?: string) =>
  bridgeQuery('travel.bookingEditor', bookingId ? { tripId, bookingId } : { tripId }, TRAVEL_TABLES);
export const templateEditorQuery = (templateId?: string) =>
  bridgeQuery('travel.templateEditor', templateId ? { templateId } : {}, TRAVEL_TABLES);
