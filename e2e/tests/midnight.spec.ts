// Midnight as a user meets it: the core's clock passes the end of the day
// while the app is open, and Today, the habits and the journal follow
// without a reload.
import { test, expect, advanceClock } from '../support/fixtures';
import { createVault } from '../support/session';
import type { ServeInstance } from '../support/quorbit';

const HOUR_MS = 60 * 60 * 1000;

async function coreToday(quorbit: ServeInstance): Promise<string> {
  return (await quorbit.call<{ today: string }>('format.context')).today;
}

// An hour at a time, so the day changes within the hour after midnight.
async function passMidnight(quorbit: ServeInstance): Promise<string> {
  const before = await coreToday(quorbit);
  for (let hour = 0; hour < 26; hour++) {
    await advanceClock(quorbit, HOUR_MS);
    const now = await coreToday(quorbit);
    if (now !== before) return now;
  }
  throw new Error('The day did not change in 26 hours');
}

test('at midnight Today, the habits’ done today and the journal’s day move on', async ({ page, quorbit }) => {
  await createVault(page, quorbit);
  await quorbit.call('settings.update', { autoLockMinutes: 0 });
  const nav = page.getByRole('navigation').first();
  const main = page.getByRole('main');

  await page.goto(quorbit.origin + '/habits');
  await page.getByRole('button', { name: 'Add a habit' }).click();
  const dialog = page.getByRole('dialog', { name: 'New habit' });
  await dialog.getByLabel('Name').fill('Read');
  await dialog.getByRole('button', { name: 'Add habit' }).click();
  await page.getByRole('button', { name: 'Mark Read as done today' }).click();
  await expect(page.getByText('1 of 1 done today')).toBeVisible();

  await nav.getByRole('link', { name: 'Journal' }).click();
  await expect(main.getByRole('heading', { name: 'Today' })).toBeVisible();
  await main.getByLabel('Notes on the day').fill('Before midnight');
  await expect(main.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();

  await passMidnight(quorbit);

  // The open journal turns to the new day; the evening's entry is yesterday's.
  await expect(main.getByRole('heading', { name: 'Today' })).toBeVisible();
  await expect(main.getByLabel('Notes on the day')).toHaveValue('');
  await expect(main.getByRole('link', { name: /Yesterday.*Before midnight/ })).toBeVisible();

  await nav.getByRole('link', { name: 'Habits' }).click();
  await expect(page.getByText('0 of 1 done today')).toBeVisible();

  await nav.getByRole('link', { name: 'Today' }).first().click();
  await expect(main.getByRole('heading', { name: 'Today', level: 1 })).toBeVisible();
  await expect(main.getByText('0 of 1 done today')).toBeVisible();
});
