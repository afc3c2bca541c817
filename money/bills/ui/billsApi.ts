// What the bills screens get from the core: display-ready pages, rows and
// dialogs. Every query reads the finance tables (and the settings for
// formats), so any change refetches.
import { bridgeQuery } from '@web/queries';

export const FINANCE_TABLES = ['bills', 'payments', 'categories', 'settings'];

export interface BillsPageParams {
  q?: string;
  kind?: string;
  category?: string;
  showAll?: boolean;
}

export const billsPageQuery = (params: BillsPageParams) => bridgeQuery('bills.page', params, FINANCE_TABLES);
export const billsCardQuery = () => bridgeQuery('bills.dashboard', {}, FINANCE_TABLES);
export const billEditorQuery = (params: { billId?: string; preset?: object }) => ({
  ...bridgeQuery('bills.editor', params, FINANCE_TABLES),
  staleTime: 0,
});
export const payDialogQuery = (id: string) => ({
  ...bridgeQuery('bills.payDialog', { id }, FINANCE_TABLES),
  staleTime: 0,
});
export const historyQuery = (id: string) => bridgeQuery('bills.history', { id }, FINANCE_TABLES);
export const categoryEditorQuery = (categoryId?: string) => ({
  ...bridgeQuery('bills.categoryEditor', { categoryId }, FINANCE_TABLES),
  staleTime: 0,
});
