// What the business screens get from the core. Every query reads the
// business tables (and the settings for formats), so any change refetches.
import { bridgeQuery } from '@web/queries';

export const BUSINESS_TABLES = [
  'bizProfile',
  'bizFiles',
  'bizClients',
  'bizTimeEntries',
  'bizInvoices',
  'bizExpenses',
  'payments',
  'settings',
];

const fresh = <T extends object>(query: T) => ({ ...query, staleTime: 0 });

// Rows of a long list drawn in one frame; more come as the list is scrolled.
export const BUSINESS_PAGE = 50;

export const overviewQuery = () => bridgeQuery('business.overview', {}, BUSINESS_TABLES);
export const timerQuery = () => bridgeQuery('business.timer', {}, BUSINESS_TABLES);
export const dashboardQuery = () => bridgeQuery('business.dashboard', {}, BUSINESS_TABLES);
export const timePageQuery = (weekOf: string, limit: number) =>
  bridgeQuery('business.time', { weekOf, limit }, BUSINESS_TABLES);
export const timeEditorQuery = (entryId?: string) =>
  fresh(bridgeQuery('business.timeEditor', { entryId }, BUSINESS_TABLES));
export const clientsQuery = (archived: boolean) => bridgeQuery('business.clients', { archived }, BUSINESS_TABLES);
export const clientEditorQuery = (clientId?: string) =>
  fresh(bridgeQuery('business.clientEditor', { clientId }, BUSINESS_TABLES));
export const invoicesQuery = (filter: string, limit: number) =>
  bridgeQuery('business.invoices', { filter, limit }, BUSINESS_TABLES);
export const invoiceQuery = (id: string) => bridgeQuery('business.invoice', { id }, BUSINESS_TABLES);
export const newInvoiceQuery = (clientId: string | null) =>
  fresh(bridgeQuery('business.newInvoiceDialog', clientId === null ? {} : { clientId, chosen: true }, BUSINESS_TABLES));
export const reportsQuery = (year?: number) => bridgeQuery('business.reports', year ? { year } : {}, BUSINESS_TABLES);
export const expensesQuery = (limit: number) => bridgeQuery('business.expenses', { limit }, BUSINESS_TABLES);
export const expenseEditorQuery = (expenseId?: string) =>
  fresh(bridgeQuery('business.expenseEditor', { expenseId }, BUSINESS_TABLES));
export const profileEditorQuery = () => bridgeQuery('business.profileEditor', {}, BUSINESS_TABLES);

/** A file field as a form leaves it: untouched, or replaced by a picked file or by nothing. */
export interface FileChange {
  changed: boolean;
  file: { name: string; type: string; size: number; dataUrl: string } | null;
}
export const UNCHANGED: FileChange = { changed: false, file: null };
