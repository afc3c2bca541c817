// The unlocked frame: a page area with the routes, a way to lock and the
// settings. Module screens join the routes as they are built, e.g.
//   import { TasksPage } from '@planning/tasks/ui/TasksPage';
//   <Route path="/tasks/*" element={<TasksPage />} />
import { useState } from 'react';
import { NavLink, Route, Routes } from 'react-router';
import { Lock, Settings } from 'lucide-react';
import { HomePage } from './pages/HomePage';
import { SettingsPage } from './pages/SettingsPage';
import { TasksRoutes } from '@planning/tasks/ui/TasksRoutes';
import { BusyButton } from './ui/BusyButton';
import { useNotices } from './ui/Notices';
import { sessionCall } from './session/sessionState';

export function App() {
  const [locking, setLocking] = useState(false);
  const notices = useNotices();
  const lock = async () => {
    setLocking(true);
    try {
      await sessionCall('session.lock');
    } catch (error) {
      setLocking(false);
      notices.failure(error, 'Could not lock.');
    }
  };
  return (
    <div className="app-frame">
      <header className="app-bar">
        <NavLink to="/" className="app-bar-home">
          Quorbit
        </NavLink>
        <nav className="app-bar-actions" aria-label="Main">
          <NavLink to="/settings" className="button button-plain">
            <Settings size={16} aria-hidden="true" /> Settings
          </NavLink>
          <BusyButton type="button" variant="secondary" busy={locking} busyLabel="Locking" onClick={() => void lock()}>
            <Lock size={16} aria-hidden="true" /> Lock
          </BusyButton>
        </nav>
      </header>
      <main className="app-main">
        <Routes>
          <Route path="/settings" element={<SettingsPage />} />
          <Route path="/tasks/*" element={<TasksRoutes />} />
          <Route path="*" element={<HomePage />} />
        </Routes>
      </main>
    </div>
  );
}
