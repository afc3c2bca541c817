// What the home screens get from the core. Rows show vault items (a linked
// warranty) and file counts, so every query reads those tables too.
import { bridgeQuery } from '@web/queries';

export const HOME_TABLES = [
  'homeMaintenance',
  'homeAppliances',
  'meters',
  'meterReadings',
  'homeContracts',
  'vaultItems',
  'attachments',
  'settings',
];

export const overviewQuery = () => bridgeQuery('home.overview', {}, HOME_TABLES);
export const upkeepQuery = () => bridgeQuery('home.upkeep', {}, HOME_TABLES);
export const appliancesQuery = () => bridgeQuery('home.appliances', {}, HOME_TABLES);
export const applianceQuery = (id: string) => bridgeQuery('home.appliance', { id }, HOME_TABLES);
export const metersQuery = (open: string[], limit: number) => bridgeQuery('home.meters', { open, limit }, HOME_TABLES);
export const contractsQuery = () => bridgeQuery('home.contracts', {}, HOME_TABLES);
export const homeCardQuery = () => bridgeQuery('home.dashboard', {}, HOME_TABLES);
export const jobEditorQuery = (jobId?: string, applianceId?: string) =>
  bridgeQuery('home.jobEditor', { jobId: jobId ?? '', applianceId: applianceId ?? '' }, HOME_TABLES);
export const doneEditorQuery = (jobId: string) => bridgeQuery('home.doneEditor', { jobId }, HOME_TABLES);
export const applianceEditorQuery = (applianceId?: string) =>
  bridgeQuery('home.applianceEditor', { applianceId: applianceId ?? '' }, HOME_TABLES);
export const meterEditorQuery = (meterId?: string) =>
  bridgeQuery('home.meterEditor', { meterId: meterId ?? '' }, HOME_TABLES);
export const readingEditorQuery = (readingId?: string, meterId?: string) =>
  bridgeQuery('home.readingEditor', { readingId: readingId ?? '', meterId: meterId ?? '' }, HOME_TABLES);
export const contractEditorQuery = (contractId?: string) =>
  bridgeQuery('home.contractEditor', { contractId: contractId ?? '' }, HOME_TABLES);
