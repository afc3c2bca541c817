// The deadlines screens under /deadlines.
import { Route, Routes } from 'react-router';
import { DeadlinesPage } from './DeadlinesPage';
import './deadlines.css';

export function DeadlinesRoutes() {
  return (
    <Routes>
      <Route index element={<DeadlinesPage />} />
    </Routes>
  );
}
