// What the Finance and Budgets pages get from the core: display-ready figures
// read from the finance tables.
import { FINANCE_TABLES } from '@money/bills/ui/billsApi';
import { bridgeQuery } from '@web/queries';

export const financePageQuery = (days: number) => bridgeQuery('finance.overview', { days }, FINANCE_TABLES);
export const budgetsPageQuery = (month: string) => bridgeQuery('finance.budgets', { month }, FINANCE_TABLES);
