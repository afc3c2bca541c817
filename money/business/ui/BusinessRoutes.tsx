// The business pages under /business.
import { Route, Routes } from 'react-router';
import { ClientsPage } from './ClientsPage';
import { ExpensesPage } from './ExpensesPage';
import { InvoicePage } from './InvoicePage';
import { InvoicesPage } from './InvoicesPage';
import { OverviewPage } from './OverviewPage';
import { ProfilePage } from './ProfilePage';
import { ReportsPage } from './ReportsPage';
import { TimePage } from './TimePage';
import './business.css';

export function BusinessRoutes() {
  return (
    <Routes>
      <Route index element={<OverviewPage />} />
      <Route path="time" element={<TimePage />} />
      <Route path="invoices" element={<InvoicesPage />} />
      <Route path="invoices/:invoiceId" element={<InvoicePage />} />
      <Route path="clients" element={<ClientsPage />} />
      <Route path="expenses" element={<ExpensesPage />} />
      <Route path="reports" element={<ReportsPage />} />
      <Route path="profile" element={<ProfilePage />} />
    </Routes>
  );
}
