// What the wishlist screens get from the core. The cooling-off period is a
// setting, so the queries read the settings too.
import { bridgeQuery } from '@web/queries';

export const WISHLIST_TABLES = ['wishItems', 'settings'];

export type WishlistShow = 'wanted' | 'bought' | 'dropped';

/** Cards asked for at a time (the core's kWishPage). */
export const WISH_PAGE = 60;

export const pageQuery = (show: WishlistShow, limit: number) =>
  bridgeQuery('wishlist.page', { show, limit }, WISHLIST_TABLES);
export const dashboardQuery = () => bridgeQuery('wishlist.dashboard', {}, WISHLIST_TABLES);
