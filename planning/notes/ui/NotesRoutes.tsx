// The notes screen under /notes: the list, or a note at /notes/:noteId.
import { Route, Routes } from 'react-router';
import { NotesPage } from './NotesPage';
import './notes.css';

export function NotesRoutes() {
  return (
    <Routes>
      <Route index element={<NotesPage />} />
      <Route path=":noteId" element={<NotesPage />} />
    </Routes>
  );
}
