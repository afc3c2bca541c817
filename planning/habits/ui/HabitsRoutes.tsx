// The habits screens under /habits.
import { Route, Routes } from 'react-router';
import { HabitsPage } from './HabitsPage';
import './habits.css';

export function HabitsRoutes() {
  return (
    <Routes>
      <Route index element={<HabitsPage />} />
    </Routes>
  );
}
