// Sample data from the settings screen: one click fills every module, the
// summary's Undo takes it all back out, and a second load shows the modules
// filled again.
import { test, expect } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('sample data', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('load, undo, and load again to explore', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/settings');
    const data = page.getByRole('group', { name: 'Data', exact: true });
    await expect(
      data.getByText('Adds example tasks, habits, goals, journal entries, notes, deadlines, books & media, checklists'),
    ).toBeVisible();
    await data.getByRole('button', { name: 'Load sample data' }).click();
    const summary = page.getByRole('status').filter({ hasText: /^Added 15 tasks, 3 lists, 14 bills, 4 habits/ });
    await expect(summary).toBeVisible();
    await expect(data.getByText(/^15 tasks, 3 lists, 4 habits, 3 goals, 7 journal entries/)).toBeVisible();

    await summary.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Sample data removed')).toBeVisible();
    await expect(data.getByText(/^0 tasks, 0 lists, 0 habits, 0 goals, 0 journal entries/)).toBeVisible();
    await page.goto(quorbit.origin + '/habits');
    await expect(page.getByRole('heading', { name: 'Build a habit' })).toBeVisible();
    await page.goto(quorbit.origin + '/vehicles');
    await expect(page.getByRole('heading', { name: 'Add your car, motorbike or scooter' })).toBeVisible();

    await openRoute(page, quorbit, '/settings');
    await page
      .getByRole('group', { name: 'Data', exact: true })
      .getByRole('button', { name: 'Load sample data' })
      .click();
    await expect(page.getByRole('status').filter({ hasText: /^Added 15 tasks/ })).toBeVisible();
    await page.goto(quorbit.origin + '/habits');
    await expect(page.getByRole('list', { name: 'Habits' }).getByText('Drink 2 litres of water')).toBeVisible();
    await expect(page.getByRole('list', { name: 'Habits' }).getByText('Gym')).toBeVisible();
    await page.goto(quorbit.origin + '/vehicles');
    await expect(page.getByRole('link', { name: /^Family EV/ })).toBeVisible();
    await page.getByRole('link', { name: /^Weekend hatchback/ }).click();
    await expect(page.getByRole('list', { name: 'Fuel log' }).getByText('99.639 km')).toBeVisible();
  });
});
