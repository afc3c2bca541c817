// The Reading & Media screens under /media.
import { Route, Routes } from 'react-router';
import { ItemPage } from './ItemPage';
import { LibraryPage } from './LibraryPage';
import './media.css';

export function MediaRoutes() {
  return (
    <Routes>
      <Route index element={<LibraryPage />} />
      <Route path=":mediaId" element={<ItemPage />} />
    </Routes>
  );
}
