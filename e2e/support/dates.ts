// Picks a day in a date field's calendar, `days` after the core's today,
// reading today from the day the calendar marks as current.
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

// `within` holds the calendar (the dialog); `field` is the date field's button,
// by default the one date field it holds.
export async function pickDaysAhead(
  within: Locator,
  days: number,
  field: Locator = within.getByRole('button', { name: /^Date: .*Change date$/ }),
): Promise<void> {
  const calendar = within.getByRole('dialog', { name: 'Choose a date' });
  const today = calendar.locator('[aria-current="date"]');
  // On a busy machine the first click can land while the form still settles.
  await expect(async () => {
    if (!(await calendar.isVisible())) await field.click();
    await expect(today).toBeVisible({ timeout: 2_000 });
  }).toPass();
  const todayLabel = (await today.getAttribute('aria-label')) ?? '';
  const [, day, month, year] = /^\w+ (\d+) (\w+) (\d+)$/.exec(todayLabel) ?? [];
  const target = new Date(Date.UTC(Number(year), MONTHS.indexOf(month), Number(day) + days));
  const label = `${WEEKDAYS[target.getUTCDay()]} ${target.getUTCDate()} ${MONTHS[target.getUTCMonth()]} ${target.getUTCFullYear()}`;
  const cell = calendar.getByRole('button', { name: label, exact: true });
  const grid = calendar.getByRole('grid');
  for (let step = 0; step < 24 && (await cell.count()) === 0; step++) {
    // The next month comes from the core: wait for it before looking again.
    const shown = await grid.getAttribute('aria-label');
    await calendar.getByRole('button', { name: 'Next month' }).click();
    await expect(grid).not.toHaveAttribute('aria-label', shown ?? '');
  }
  await cell.first().click();
}
