// The home screens under /home.
import { Route, Routes } from 'react-router';
import { AppliancePage } from './AppliancePage';
import { AppliancesPage } from './AppliancesPage';
import { ContractsPage } from './ContractsPage';
import { HomeOverviewPage } from './HomeOverviewPage';
import { MetersPage } from './MetersPage';
import { UpkeepPage } from './UpkeepPage';
import './home.css';

export function HomeRoutes() {
  return (
    <Routes>
      <Route index element={<HomeOverviewPage />} />
      <Route path="maintenance" element={<UpkeepPage />} />
      <Route path="appliances" element={<AppliancesPage />} />
      <Route path="appliances/:applianceId" element={<AppliancePage />} />
      <Route path="meters" element={<MetersPage />} />
      <Route path="contracts" element={<ContractsPage />} />
    </Routes>
  );
}
