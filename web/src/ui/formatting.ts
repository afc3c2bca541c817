// The formatting data the shared inputs get from the core. Each query reads
// the `settings` table, so a settings change refetches it; a new day (the
// `today` event) refetches everything.
import { bridgeQuery } from '../queries';
import { call } from '../bridge';

export const inputContextQuery = () => bridgeQuery('format.context', {}, ['settings']);
export const dateFieldTextQuery = (date: string) => bridgeQuery('format.dateField', { date }, ['settings']);
export const calendarQuery = (month: string) => bridgeQuery('format.calendar', { month }, ['settings']);

/** Integer cents, or null when the text is not an amount (the core's amount parser). */
export async function parseAmount(text: string): Promise<number | null> {
  const answer = await call('format.parseAmount', { text });
  return answer.cents;
}

/** `HH:mm`, or null when the text is not a time of day. */
export async function parseTime(text: string): Promise<string | null> {
  const answer = await call('format.parseTime', { text });
  return answer.time;
}
