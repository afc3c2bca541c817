// The formatting data the shared inputs get from the core. Each query reads
// the `settings` table, so a settings change refetches it; a new day (the
// `today` event) refetches everything.
import { bridgeQuery } from '../queries';
import { call } from '../bridge';

export interface InputContext {
  currency: string;
  currencySymbol: string;
  decimalSeparator: string;
  numberLocale: string;
  weekStartsOn: number;
  timeFormat: '24h' | '12h';
  today: string;
}

export interface CalendarDay {
  date: string;
  day: number;
  inMonth: boolean;
  today: boolean;
  label: string;
}

export interface CalendarMonth {
  month: string;
  title: string;
  previous: string;
  next: string;
  weekdays: string[];
  weeks: CalendarDay[][];
  quick: { today: string; tomorrow: string; nextWeek: string };
}

export const inputContextQuery = () => bridgeQuery<InputContext>('format.context', {}, ['settings']);
export const dateFieldTextQuery = (date: string) =>
  bridgeQuery<{ text: string }>('format.dateField', { date }, ['settings']);
export const calendarQuery = (month: string) => bridgeQuery<CalendarMonth>('format.calendar', { month }, ['settings']);

/** Integer cents, or null when the text is not an amount (the core's amount parser). */
export async function parseAmount(text: string): Promise<number | null> {
  const answer = await call<{ cents: number | null }>('format.parseAmount', { text });
  return answer.cents;
}

/** `HH:mm`, or null when the text is not a time of day. */
export async function parseTime(text: string): Promise<string | null> {
  const answer = await call<{ time: string | null }>('format.parseTime', { text });
  return answer.time;
}
