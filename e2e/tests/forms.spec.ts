import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('forms', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
  });

  test('the list editor shows the core’s name checks at the field', async ({ page }) => {
    const newList = page.getByRole('complementary').getByRole('button', { name: 'New list' });
    await newList.click();
    const dialog = page.getByRole('dialog', { name: 'New list' });
    const name = dialog.getByLabel('Name');
    const cases = [
      { typed: '   ', message: 'Give the list a name.' },
      { typed: 'x'.repeat(61), message: 'Keep the name under 60 characters.' },
    ];
    for (const { typed, message } of cases) {
      await name.fill(typed);
      await dialog.getByRole('button', { name: 'Create list' }).click();
      await expect(name).toHaveAccessibleDescription(message);
    }
    await name.fill('  Errands ');
    // The colours are named, not hex codes.
    await dialog.getByRole('radio', { name: 'Purple' }).check();
    await expect(dialog.getByRole('radio', { name: 'Purple' })).toBeChecked();
    await dialog.getByRole('button', { name: 'Create list' }).click();
    await expect(notice(page, 'List “Errands” created')).toBeVisible();

    await newList.click();
    await name.fill('errands');
    await dialog.getByRole('button', { name: 'Create list' }).click();
    await expect(name).toHaveAccessibleDescription('You already have a list with this name.');
    // Typing again clears the refusal.
    await name.fill('Errands 2');
    await expect(name).not.toHaveAttribute('aria-invalid', 'true');
  });

  test('the task editor offers the core’s choices', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/tasks/inbox');
    await page.getByRole('button', { name: 'New task' }).click();
    const editor = page.getByRole('dialog', { name: 'New task' });
    const options = (label: string) => editor.getByLabel(label).locator('option');
    await expect(options('Priority')).toHaveText(['None', 'Low', 'Medium', 'High']);
    await expect(options('Repeat')).toHaveText([
      'Never',
      'Every day',
      'Every week',
      'Every month',
      'Every year',
      'Custom…',
    ]);
    await editor.getByLabel('Repeat').selectOption({ label: 'Custom…' });
    await expect(options('Unit')).toHaveText(['day(s)', 'week(s)', 'month(s)', 'year(s)']);
    await expect(options('Ends')).toHaveText(['Never', 'On a date', 'After a number of times']);

    await editor.getByLabel('Title').fill('Pay rent');
    await editor.getByLabel('Priority').selectOption({ label: 'High' });
    await editor.getByLabel('Repeat').selectOption({ label: 'Never' });
    await editor.getByRole('button', { name: 'Add task' }).click();
    await expect(notice(page, 'Task added')).toBeVisible();
    const row = page.getByRole('listitem').filter({ hasText: 'Pay rent' });
    await expect(row.getByText('High')).toBeVisible();
  });

  test('settings choose from the core’s lists; locking stays in the sidebar', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/settings');
    await page.getByLabel('Theme').selectOption({ label: 'Dark' });
    await expect(notice(page, 'Theme updated')).toBeVisible();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
    await page.getByLabel('Auto-lock').selectOption({ index: 0 });
    await expect(notice(page, 'Auto-lock updated')).toBeVisible();
    await expect(page.getByRole('main').getByRole('button', { name: /Lock/ })).toHaveCount(0);
    await page.getByRole('complementary').getByRole('button', { name: 'Lock Quorbit' }).click();
    await expect(page.getByRole('heading', { name: 'Quorbit is locked' })).toBeVisible();
  });
});
