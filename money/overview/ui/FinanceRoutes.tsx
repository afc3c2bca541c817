// The finance screens under /finance: the overview, the bills and the
// budgets, all with the bill dialog host.
import { Route, Routes } from 'react-router';
import { BillsProvider } from '@money/bills/ui/BillsContext';
import { BillsPage } from '@money/bills/ui/BillsPage';
import '@money/bills/ui/bills.css';

export function FinanceRoutes() {
  return (
    <BillsProvider>
      <Routes>
        <Route path="bills" element={<BillsPage />} />
      </Routes>
    </BillsProvider>
  );
}
