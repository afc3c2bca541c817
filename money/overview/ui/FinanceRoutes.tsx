// The finance screens under /finance: the overview, the bills and the
// budgets, all with the bill dialog host.
import { Route, Routes } from 'react-router';
import { BillsProvider } from '@money/bills/ui/BillsContext';
import { BillsPage } from '@money/bills/ui/BillsPage';
import { BudgetsPage } from './BudgetsPage';
import { FinanceOverview } from './FinanceOverview';
import '@money/bills/ui/bills.css';
import './overview.css';

export function FinanceRoutes() {
  return (
    <BillsProvider>
      <Routes>
        <Route index element={<FinanceOverview />} />
        <Route path="bills" element={<BillsPage />} />
        <Route path="budgets" element={<BudgetsPage />} />
      </Routes>
    </BillsProvider>
  );
}
