// The travel screens under /travel.
import { Route, Routes } from 'react-router';
import { TravelPage } from './TravelPage';
import { TripPage } from './TripPage';
import './travel.css';

export function TravelRoutes() {
  return (
    <Routes>
      <Route index element={<TravelPage />} />
      <Route path=":tripId" element={<TripPage />} />
    </Routes>
  );
}
