// The tasks screens under /tasks: the overview, the smart views and the lists.
import { Route, Routes } from 'react-router';
import { TasksProvider } from './TasksContext';
import { TasksOverview } from './TasksOverview';
import { TaskViewPage } from './TaskViewPage';
import './tasks.css';

export function TasksRoutes() {
  return (
    <TasksProvider>
      <Routes>
        <Route index element={<TasksOverview />} />
        <Route path="list/:listId" element={<TaskViewPage />} />
        <Route path=":view" element={<TaskViewPage />} />
      </Routes>
    </TasksProvider>
  );
}
