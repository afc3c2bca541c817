// The unlocked frame: the shell (sidebar or bottom bar, Today, More, "Page
// not found", guards) with the module pages as routes. Module screens join
// the routes as they are built, e.g.
//   import { TasksRoutes } from '@planning/tasks/ui/TasksRoutes';
//   <Route path="/tasks/*" element={<TasksRoutes />} />
import { BrowserRouter, Route } from 'react-router';
import { SettingsPage } from './pages/SettingsPage';
import { DeadlinesRoutes } from '@planning/deadlines/ui/DeadlinesRoutes';
import { VehiclesRoutes } from '@household/vehicles/ui/VehiclesRoutes';
import { HomeRoutes } from '@household/home/ui/HomeRoutes';
import { VaultRoutes } from '@household/vault/ui/VaultRoutes';
import { ChecklistsRoutes } from '@planning/checklists/ui/ChecklistsRoutes';
import { GoalsRoutes } from '@planning/goals/ui/GoalsRoutes';
import { HabitsRoutes } from '@planning/habits/ui/HabitsRoutes';
import { JournalRoutes } from '@planning/journal/ui/JournalRoutes';
import { MediaRoutes } from '@planning/media/ui/MediaRoutes';
import { NotesRoutes } from '@planning/notes/ui/NotesRoutes';
import { TasksRoutes } from '@planning/tasks/ui/TasksRoutes';
import { BackupPage } from '@exchange/backup/ui/BackupPage';
import { SyncPage } from '@exchange/sync/ui/SyncPage';
import { SyncSignals } from '@exchange/sync/ui/SyncSignals';
import { FinanceRoutes } from '@money/overview/ui/FinanceRoutes';
import { BusinessRoutes } from '@money/business/ui/BusinessRoutes';
import { MealsRoutes } from '@household/meals/ui/MealsRoutes';
import { TravelRoutes } from '@household/travel/ui/TravelRoutes';
import { WishlistRoutes } from '@money/wishlist/ui/WishlistRoutes';
import { CareerRoutes } from '@household/career/ui/CareerRoutes';
import { ShellFrame } from './shell/ShellFrame';

export { firstFrameQueries, prefetchToday } from './shell/prefetchToday';

export function App() {
  return (
    // The router comes with this chunk: the lock screens have no routes.
    <BrowserRouter>
      <SyncSignals />
      <ShellFrame
        routes={
          <>
            <Route path="/settings" element={<SettingsPage />} />
            <Route path="/tasks/*" element={<TasksRoutes />} />
            <Route path="/habits/*" element={<HabitsRoutes />} />
            <Route path="/journal/*" element={<JournalRoutes />} />
            <Route path="/notes/*" element={<NotesRoutes />} />
            <Route path="/goals/*" element={<GoalsRoutes />} />
            <Route path="/deadlines/*" element={<DeadlinesRoutes />} />
            <Route path="/vehicles/*" element={<VehiclesRoutes />} />
            <Route path="/home/*" element={<HomeRoutes />} />
            <Route path="/vault/*" element={<VaultRoutes />} />
            <Route path="/checklists/*" element={<ChecklistsRoutes />} />
            <Route path="/media/*" element={<MediaRoutes />} />
            <Route path="/finance/*" element={<FinanceRoutes />} />
            <Route path="/business/*" element={<BusinessRoutes />} />
            <Route path="/meals/*" element={<MealsRoutes />} />
            <Route path="/travel/*" element={<TravelRoutes />} />
            <Route path="/wishlist/*" element={<WishlistRoutes />} />
            <Route path="/career/*" element={<CareerRoutes />} />
            <Route path="/data" element={<BackupPage />} />
            <Route path="/sync" element={<SyncPage />} />
          </>
        }
      />
    </BrowserRouter>
  );
}
