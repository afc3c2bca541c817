// What the wishlist screens get from the core. The cooling-off period is a
// setting, so the queries read the settings too.
import { bridgeQuery } from '@web/queries';

export const WISHLIST_TABLES = ['wishItems', 'settings'];

export type WishlistShow = 'wanted' | 'bought' | 'dropped';

export const pageQuery = (show: WishlistShow) => bridgeQuery('wishlist.page', { show }, WISHLIST_TABLES);
export const dashboardQuery = () => bridgeQuery('wishlist.dashboard', {}, WISHLIST_TABLES);
