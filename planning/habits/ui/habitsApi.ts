// What the habits screens get from the core: the page with its cards and
// calendars, the dashboard card and the dialog. Every query reads the
// `habits` table (and the settings for formats and the week start).
import type { HabitCard as HabitCardAnswer } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';

export const HABIT_TABLES = ['habits', 'settings'];

export type HabitCardData = HabitCardAnswer;

/** `width`: the calendar's room on a card, once measured. */
export const pageQuery = (width: number | null) =>
  bridgeQuery('habits.page', width === null ? {} : { width }, HABIT_TABLES);
export const dashboardQuery = () => bridgeQuery('habits.dashboard', {}, HABIT_TABLES);
export const editorQuery = (habitId?: string) => bridgeQuery('habits.editor', habitId ? { habitId } : {}, HABIT_TABLES);
