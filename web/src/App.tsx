// Routes of the application. Module screens join here as they are built, e.g.
//   import { TasksPage } from '@planning/tasks/ui/TasksPage';
//   <Route path="/tasks/*" element={<TasksPage />} />
import { Route, Routes } from 'react-router';
import { HomePage } from './pages/HomePage';

export function App() {
  return (
    <div className="app-frame">
      <main className="app-main">
        <Routes>
          <Route path="*" element={<HomePage />} />
        </Routes>
      </main>
    </div>
  );
}
