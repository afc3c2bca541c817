import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('journal', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/journal');
  });

  test('write today, go back a day, delete and undo while the streak follows', async ({ page, quorbit }) => {
    const main = page.getByRole('main');
    await expect(main.getByRole('heading', { name: 'Today' })).toBeVisible();
    await expect(main.getByText('One entry per day')).toBeVisible();
    await expect(main.getByText('No entries yet. Start with today.')).toBeVisible();

    await main.getByRole('button', { name: 'Mood: Good (4 of 5)' }).click();
    await expect(main.getByRole('button', { name: 'Mood: Good (4 of 5)' })).toHaveAttribute('aria-pressed', 'true');
    await main.getByLabel('Notes on the day').fill('A calm day by the sea');
    await expect(main.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();
    await expect(main.getByText('1-day writing streak')).toBeVisible();

    // A line over its limit is shown and not saved; fixing it saves again.
    const line = main.getByLabel('Grateful for, line 1');
    await line.fill('x'.repeat(301));
    await expect(main.getByText('Keep each line under 300 characters.')).toBeVisible();
    await line.fill('Sunshine');
    await expect(main.getByText('Keep each line under 300 characters.')).toBeHidden();
    await expect(main.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();

    await page.reload();
    await expect(main.getByLabel('Notes on the day')).toHaveValue('A calm day by the sea');
    await expect(main.getByLabel('Grateful for, line 1')).toHaveValue('Sunshine');
    await expect(main.getByRole('button', { name: 'Next day' })).toBeDisabled();

    // Typing then leaving at once loses nothing: it goes to the day left.
    await main.getByRole('button', { name: 'Previous day' }).click();
    await expect(main.getByRole('heading', { name: 'Yesterday' })).toBeVisible();
    await main.getByLabel('Notes on the day').fill('Packed for the trip');
    await main.getByRole('button', { name: 'Next day' }).click();
    await expect(main.getByRole('heading', { name: 'Today' })).toBeVisible();
    await expect(main.getByText('2-day writing streak')).toBeVisible();
    await expect(main.getByLabel('Notes on the day')).toHaveValue('A calm day by the sea');
    await main.getByRole('link', { name: /Yesterday.*Packed for the trip/ }).click();
    await expect(main.getByLabel('Notes on the day')).toHaveValue('Packed for the trip');
    await main.getByRole('link', { name: 'Jump to today' }).click();

    // Delete today's entry and take it back.
    await main.getByRole('button', { name: 'Delete this entry' }).click();
    const dialog = page.getByRole('dialog', { name: 'Delete this journal entry?' });
    await dialog.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Journal entry deleted')).toBeVisible();
    await expect(main.getByText('1-day writing streak')).toBeVisible();
    await expect(main.getByLabel('Notes on the day')).toHaveValue('');
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Journal entry restored')).toBeVisible();
    await expect(main.getByText('2-day writing streak')).toBeVisible();
    await expect(main.getByLabel('Notes on the day')).toHaveValue('A calm day by the sea');

    // A day that does not exist shows today.
    await page.goto(quorbit.origin + '/journal/2026-02-30');
    await expect(main.getByRole('heading', { name: 'Today' })).toBeVisible();
  });

  test('a weekly review shows the week summary; an untouched day creates nothing', async ({ page }) => {
    const main = page.getByRole('main');
    await main.getByRole('button', { name: 'Start weekly review' }).click();
    await expect(main.getByRole('heading', { name: 'Weekly review' })).toBeVisible();
    await expect(main.getByText('Days written')).toBeVisible();
    await main.getByRole('button', { name: 'Remove the weekly review from this entry' }).click();
    await main.getByRole('button', { name: 'Previous day' }).click();
    await main.getByRole('button', { name: 'Next day' }).click();
    await expect(main.getByText('No entries yet. Start with today.')).toBeVisible();
    await expect(main.getByRole('button', { name: 'Delete this entry' })).toBeHidden();

    await main.getByLabel('Notes on the day').fill('Shipped it');
    await main.getByRole('button', { name: 'Start weekly review' }).click();
    await main.getByLabel('Wins').fill('Finished the move');
    await expect(main.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();
    await expect(main.getByText('1/7')).toBeVisible();
    await expect(
      main.getByRole('group', { name: /^Journal for / }).getByRole('button', { name: /: written$/ }),
    ).toHaveCount(1);
  });
});
