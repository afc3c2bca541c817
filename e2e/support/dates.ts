// Picking a day in the date field's calendar, counted from the core's today.
import { expect, type Locator } from '@playwright/test';

const MONTHS = [
  'January',
  'February',
  'March',
  'April',
  'May',
  'June',
  'July',
  'August',
  'September',
  'October',
  'November',
  'December',
];
const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];

// Picks the day `days` after the core's today in the date field's calendar,
// reading today from the day the calendar marks as current.
export async function pickDaysAhead(dialog: Locator, days: number) {
  const calendar = dialog.getByRole('dialog', { name: 'Choose a date' });
  const today = calendar.locator('[aria-current="date"]');
  // On a busy machine the first click can land while the form still settles.
  await expect(async () => {
    if (!(await calendar.isVisible())) await dialog.getByRole('button', { name: /^Date: .*Change date$/ }).click();
    await expect(today).toBeVisible({ timeout: 2_000 });
  }).toPass();
  const todayLabel = (await today.getAttribute('aria-label')) ?? '';
  const [, day, month, year] = /^\w+ (\d+) (\w+) (\d+)$/.exec(todayLabel) ?? [];
  const target = new Date(Date.UTC(Number(year), MONTHS.indexOf(month), Number(day) + days));
  const label = `${WEEKDAYS[target.getUTCDay()]} ${target.getUTCDate()} ${MONTHS[target.getUTCMonth()]} ${target.getUTCFullYear()}`;
  const cell = calendar.getByRole('button', { name: label, exact: true });
  if ((await cell.count()) === 0) await calendar.getByRole('button', { name: 'Next month' }).click();
  await cell.first().click();
}
