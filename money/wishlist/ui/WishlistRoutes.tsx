// The wishlist screens under /wishlist.
import { Route, Routes } from 'react-router';
import { WishlistPage } from './WishlistPage';
import './wishlist.css';

export function WishlistRoutes() {
  return (
    <Routes>
      <Route index element={<WishlistPage />} />
    </Routes>
  );
}
