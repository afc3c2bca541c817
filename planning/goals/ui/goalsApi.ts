// What the goals screens get from the core. Goals read the goals and their
// check-ins, and what they link to: tasks, lists and habits.
import { call, type MethodAnswering } from '@web/bridge';
import type { Notice } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';

export const GOAL_TABLES = [
  'goals',
  'goalCheckins',
  'tasks',
  'lists',
  'habits',
  'settings',
  'lifeAreas',
  'dreams',
  'yearThemes',
  'futureLetters',
  'media',
  'readingGoals',
];

export type GoalsShow = 'active' | 'achieved' | 'archived';

export const listQuery = (show: GoalsShow, area = '') => bridgeQuery('goals.list', { show, area }, GOAL_TABLES);
export const pageQuery = (id: string) => bridgeQuery('goals.page', { id }, GOAL_TABLES);
export const dashboardQuery = () => bridgeQuery('goals.dashboard', {}, GOAL_TABLES);
export const editorQuery = (goalId?: string, title?: string) =>
  bridgeQuery('goals.editor', goalId ? { goalId } : title ? { title } : {}, GOAL_TABLES);
export const linkOptionsQuery = (goalId?: string) =>
  bridgeQuery('goals.linkOptions', goalId ? { goalId } : {}, GOAL_TABLES);

export type { Notice };

/** Calls an operation that answers its notice. */
export const act = (method: MethodAnswering<Notice>, params: object): Promise<Notice> => call(method, params);
