// What the deadlines screens get from the core. Deadlines show their linked
// notes and tasks, so every query reads those tables too.
import { bridgeQuery } from '@web/queries';

export const DEADLINE_TABLES = ['deadlines', 'notes', 'tasks', 'lists', 'settings'];

export type DeadlinesShow = 'upcoming' | 'year' | 'done';

export const pageQuery = (show: DeadlinesShow, year: number | null) =>
  bridgeQuery('deadlines.page', year === null ? { show } : { show, year }, DEADLINE_TABLES);
export const dashboardQuery = () => bridgeQuery('deadlines.dashboard', {}, DEADLINE_TABLES);
export const editorQuery = (deadlineId?: string, title?: string) =>
  bridgeQuery('deadlines.editor', deadlineId ? { deadlineId } : title ? { title } : {}, DEADLINE_TABLES);
export const linkOptionsQuery = (deadlineId?: string) =>
  bridgeQuery('deadlines.linkOptions', deadlineId ? { deadlineId } : {}, DEADLINE_TABLES);
