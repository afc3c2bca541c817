// The Dreams & Goals screens under /goals: goals, and the vision pages.
import { Route, Routes } from 'react-router';
import { AchievementsPage } from '@planning/vision/ui/AchievementsPage';
import { DreamsPage } from '@planning/vision/ui/DreamsPage';
import { LettersPage } from '@planning/vision/ui/LettersPage';
import { VisionPage } from '@planning/vision/ui/VisionPage';
import '@planning/vision/ui/vision.css';
import { GoalPage } from './GoalPage';
import { GoalsPage } from './GoalsPage';
import './goals.css';

export function GoalsRoutes() {
  return (
    <Routes>
      <Route index element={<GoalsPage />} />
      <Route path="dreams" element={<DreamsPage />} />
      <Route path="vision" element={<VisionPage />} />
      <Route path="letters" element={<LettersPage />} />
      <Route path="achievements" element={<AchievementsPage />} />
      <Route path=":goalId" element={<GoalPage />} />
    </Routes>
  );
}
