// The goals screens under /goals.
import { Route, Routes } from 'react-router';
import { GoalPage } from './GoalPage';
import { GoalsPage } from './GoalsPage';
import './goals.css';

export function GoalsRoutes() {
  return (
    <Routes>
      <Route index element={<GoalsPage />} />
      <Route path=":goalId" element={<GoalPage />} />
    </Routes>
  );
}
