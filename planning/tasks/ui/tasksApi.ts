// What the tasks screens get from the core: display-ready pages and rows.
// Every query reads the `tasks` and `lists` tables (and the settings for
// formats), so any change refetches.
import { bridgeQuery } from '@web/queries';

export const TASK_TABLES = ['tasks', 'lists', 'settings'];

export interface TaskRowData {
  id: string;
  title: string;
  completed: boolean;
  checkLabel: string;
  notesLine: string;
  hasNotes: boolean;
  priority: { id: string; label: string; color: string } | null;
  due: { date: string; text: string; overdue: boolean } | null;
  repeat: string | null;
  repeating: boolean;
  list: { id: string; name: string; color: string } | null;
  subtasks: { id: string; title: string; done: boolean; checkLabel: string }[];
  subtaskText: string;
  tags: string[];
}

export interface EmptyState {
  title: string;
  text: string;
  action: 'clearSearch' | 'removeTag' | 'addTask' | null;
  actionLabel: string | null;
}

export interface ViewPageData {
  found: boolean;
  notFound?: { title: string; text: string; action: string };
  loadError?: { title: string; text: string; action: string };
  kind: 'smart' | 'list';
  id: string;
  title: string;
  color: string;
  subtitle: string;
  searching: boolean;
  tagChoices: string[];
  overdueBanner: string | null;
  quickAdd: { placeholder: string } | null;
  reorderable: boolean;
  tip: string | null;
  canClearAll: boolean;
  allIds?: string[];
  listMenu: boolean;
  total: number;
  shown: number;
  empty: EmptyState | null;
  groups: { heading: string | null; date: string | null; tasks: TaskRowData[] }[];
  completedSection: { showLabel: string; hideLabel: string; tasks: TaskRowData[] } | null;
}

export interface OverviewData {
  title: string;
  tiles: { id: string; title: string; color: string; count: number | null }[];
  lists: { id: string; name: string; color: string; letter: string; count: number }[];
  noLists: string;
}

export interface TodayCardData {
  title: string;
  link: { label: string; to: string };
  subtitle: string | null;
  emptyText: string | null;
  tasks: TaskRowData[];
  more: { label: string; to: string } | null;
  quickAdd: { placeholder: string };
}

export interface ViewParams {
  view?: string;
  listId?: string;
  q?: string;
  tag?: string;
  limit?: number;
}

export const overviewQuery = () => bridgeQuery<OverviewData>('tasks.overview', {}, TASK_TABLES);
export const viewQuery = (params: ViewParams) => bridgeQuery<ViewPageData>('tasks.view', params, TASK_TABLES);
export const todayCardQuery = () => bridgeQuery<TodayCardData>('tasks.dashboard', {}, TASK_TABLES);
export const countsQuery = () => bridgeQuery<Record<string, number>>('tasks.counts', {}, TASK_TABLES);
