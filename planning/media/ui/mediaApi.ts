// What the Reading & Media screens get from the core. The library shows the
// goals a reading goal links to, so every query reads those tables too.
import type { MediaFilter } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';

export const MEDIA_TABLES = ['media', 'readingGoals', 'goals', 'settings'];

export const LIBRARY_PAGE = 100;
export const libraryQuery = (filter: MediaFilter, limit: number) =>
  bridgeQuery('media.library', { ...filter, limit }, MEDIA_TABLES);
export const itemQuery = (id: string) => bridgeQuery('media.item', { id }, MEDIA_TABLES);
export const dashboardQuery = () => bridgeQuery('media.dashboard', {}, MEDIA_TABLES);
export const editorQuery = (itemId?: string, kind?: string, title?: string) =>
  bridgeQuery('media.editor', itemId ? { itemId } : { kind: kind ?? '', title: title ?? '' }, MEDIA_TABLES);
export const readingGoalEditorQuery = () => bridgeQuery('media.readingGoalEditor', {}, MEDIA_TABLES);
