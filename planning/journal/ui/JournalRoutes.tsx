// The journal screen under /journal: today, or another day at /journal/:date.
import { Route, Routes } from 'react-router';
import { JournalPage } from './JournalPage';
import './journal.css';

export function JournalRoutes() {
  return (
    <Routes>
      <Route index element={<JournalPage />} />
      <Route path=":date" element={<JournalPage />} />
    </Routes>
  );
}
