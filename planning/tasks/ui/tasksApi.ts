// What the tasks screens get from the core: display-ready pages and rows.
// Every query reads the `tasks` and `lists` tables (and the settings for
// formats), so any change refetches.
import type { TaskRow, TasksViewPage } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';

export const TASK_TABLES = ['tasks', 'lists', 'settings'];

// The answers' types are generated from the shapes the core declares in
// tasks_view_shapes.cpp; these names are what the screens import.
export type TaskRowData = TaskRow;
export type ViewPageData = TasksViewPage;

export interface ViewParams {
  view?: string;
  listId?: string;
  q?: string;
  tag?: string;
  limit?: number;
}

export const overviewQuery = () => bridgeQuery('tasks.overview', {}, TASK_TABLES);
export const viewQuery = (params: ViewParams) => bridgeQuery('tasks.view', params, TASK_TABLES);
export const todayCardQuery = () => bridgeQuery('tasks.dashboard', {}, TASK_TABLES);
export const countsQuery = () => bridgeQuery('tasks.counts', {}, TASK_TABLES);
