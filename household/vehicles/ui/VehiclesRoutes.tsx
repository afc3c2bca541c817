// The vehicles screens under /vehicles.
import { Route, Routes } from 'react-router';
import { VehiclePage } from './VehiclePage';
import { VehiclesPage } from './VehiclesPage';
import './vehicles.css';

export function VehiclesRoutes() {
  return (
    <Routes>
      <Route index element={<VehiclesPage />} />
      <Route path=":vehicleId" element={<VehiclePage />} />
    </Routes>
  );
}
