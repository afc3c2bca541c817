// What the journal screen gets from the core: the page for a day. It reads
// the journal, and the tasks and habits its week summary counts.
import { call } from '@web/bridge';
import type { JournalValues } from '@web/generated/views';
import { bridgeQuery, queryClient } from '@web/queries';
import type { SaveOptions } from '@web/ui/useAutosave';

export const JOURNAL_TABLES = ['journal', 'tasks', 'habits', 'settings'];

/** `date`: the route's day; `month`: the calendar's `yyyy-MM` when moved away from the day's. */
export const pageQuery = (date: string | undefined, month: string | null) =>
  bridgeQuery('journal.page', { ...(date ? { date } : {}), ...(month ? { month } : {}) }, JOURNAL_TABLES);

export const saveEntry = (date: string, values: JournalValues, options: SaveOptions) =>
  call('journal.save', { date, values }, options);

/** Waits until the page shows the store as it is now. */
export const refreshPage = () => queryClient.invalidateQueries({ queryKey: ['bridge', 'journal.page'] });
