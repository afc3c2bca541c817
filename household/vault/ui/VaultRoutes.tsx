// The vault screens under /vault.
import { Route, Routes } from 'react-router';
import { VaultPage } from './VaultPage';
import './vault.css';

export function VaultRoutes() {
  return (
    <Routes>
      <Route index element={<VaultPage />} />
    </Routes>
  );
}
