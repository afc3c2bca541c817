import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

async function addHabit(page: Page, name: string) {
  await page.getByRole('main').getByRole('button', { name: 'New habit' }).click();
  const dialog = page.getByRole('dialog', { name: 'New habit' });
  await dialog.getByLabel('Name').fill(name);
  await dialog.getByRole('button', { name: 'Add habit' }).click();
  await expect(notice(page, `Habit “${name}” added`)).toBeVisible();
}

test.describe('habits', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/habits');
  });

  test('a daily habit: check it, fix yesterday in the calendar, uncheck today', async ({ page }) => {
    await expect(page.getByRole('heading', { name: 'Build a habit' })).toBeVisible();
    await page.getByRole('button', { name: 'Add a habit' }).click();
    const dialog = page.getByRole('dialog', { name: 'New habit' });
    await expect(dialog.getByText('Small, repeatable actions work best.')).toBeVisible();
    await dialog.getByRole('button', { name: 'Add habit' }).click();
    await expect(dialog.getByText('Give the habit a name.')).toBeVisible();
    await dialog.getByLabel('Name').fill('Read');
    await dialog.getByRole('radio', { name: '📚' }).check();
    await expect(
      dialog.getByText('Every day. Your streak counts the scheduled days in a row you do it.'),
    ).toBeVisible();
    await dialog.getByRole('button', { name: 'Add habit' }).click();
    await expect(notice(page, 'Habit “Read” added')).toBeVisible();
    await expect(page.getByText('0 of 1 done today')).toBeVisible();
    await expect(page.getByText('Tip: click a square in the calendar to fix a past day.')).toBeVisible();

    await page.getByRole('button', { name: 'Mark Read as done today' }).click();
    await expect(notice(page, 'Read: done today')).toBeVisible();
    await expect(page.getByText('1 of 1 done today')).toBeVisible();

    // The calendar's last two buttons are yesterday and today.
    const calendar = page.getByRole('group', { name: /^Read, last \d+ weeks$/ });
    const yesterday = calendar.getByRole('button').nth(-2);
    await expect(yesterday).toHaveAccessibleName(/: not done\. Click to change\.$/);
    await yesterday.click();
    await expect(notice(page, /^Read: done .+ · 2 days streak$/)).toBeVisible();
    await expect(yesterday).toHaveAccessibleName(/: done\. Click to change\.$/);

    await page.getByRole('button', { name: 'Read: done today. Click to undo.' }).click();
    await expect(notice(page, 'Read: marked not done today')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Mark Read as done today' })).toBeVisible();

    // The dashboard card lists it, and checks it too.
    await page.goto(page.url().replace(/\/habits$/, '/'));
    const card = page.getByRole('region', { name: 'Habits' });
    await expect(card.getByText('0 of 1 done today')).toBeVisible();
    await card.getByRole('button', { name: 'Mark Read as done today' }).click();
    await expect(notice(page, 'Read: done today · 2 days streak')).toBeVisible();
    await expect(card.getByRole('progressbar', { name: 'Habits done today' })).toHaveAttribute('aria-valuenow', '100');
  });

  test('an "X per week" habit counts its week', async ({ page }) => {
    await page.getByRole('main').getByRole('button', { name: 'New habit' }).click();
    const dialog = page.getByRole('dialog', { name: 'New habit' });
    await dialog.getByLabel('Name').fill('Gym');
    await dialog.getByLabel('How often').selectOption({ label: 'X per week' });
    await expect(dialog.getByText('3 times a week', { exact: true })).toBeVisible();
    await dialog.getByRole('button', { name: 'Fewer times' }).click();
    await dialog.getByRole('button', { name: 'Fewer times' }).click();
    await expect(dialog.getByText('1 time a week', { exact: true })).toBeVisible();
    await expect(dialog.getByRole('button', { name: 'Fewer times' })).toBeDisabled();
    await expect(
      dialog.getByText('Once a week. Your streak counts weeks in which you reach the target.'),
    ).toBeVisible();
    await dialog.getByRole('button', { name: 'Add habit' }).click();
    await expect(notice(page, 'Habit “Gym” added')).toBeVisible();
    await expect(page.getByText('Once a week · 0/1 this week')).toBeVisible();
    await page.getByRole('button', { name: 'Mark Gym as done today' }).click();
    await expect(page.getByText('Once a week · 1/1 this week')).toBeVisible();

    // Some days: the days as toggle buttons.
    await page.getByRole('button', { name: 'Gym', exact: true }).click();
    const edit = page.getByRole('dialog', { name: 'Edit habit' });
    await edit.getByLabel('How often').selectOption({ label: 'Some days' });
    const days = edit.getByRole('group', { name: 'On these days' });
    for (const day of ['Tue', 'Wed', 'Thu']) await days.getByRole('button', { name: day }).click();
    await expect(edit.getByText('Mon, Fri. Your streak counts the scheduled days in a row you do it.')).toBeVisible();
    await edit.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'Habit saved')).toBeVisible();
    await expect(page.getByText(/^Mon, Fri/)).toBeVisible();
  });

  test('reorder with the keyboard, archive and delete with Undo', async ({ page }) => {
    for (const name of ['Read', 'Walk', 'Stretch']) await addHabit(page, name);
    const names = page.locator('.habit-name-button');
    await expect(names).toHaveText(['Read', 'Walk', 'Stretch']);

    const handle = page.getByRole('button', { name: 'Reorder Read. Press space to pick up, arrow keys to move.' });
    await handle.focus();
    await page.keyboard.press('Space');
    await expect(page.getByRole('main').getByRole('listitem').filter({ hasText: 'Read' })).toHaveClass(
      /habit-row-dragging/,
    );
    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('status').filter({ hasText: /was moved into position 2/ })).toBeAttached();
    await page.keyboard.press('Space');
    await expect(names).toHaveText(['Walk', 'Read', 'Stretch']);
    await page.reload();
    await expect(names).toHaveText(['Walk', 'Read', 'Stretch']);

    await page.getByRole('button', { name: 'Walk actions' }).click();
    await page.getByRole('menuitem', { name: 'Archive' }).click();
    await expect(notice(page, 'Walk archived')).toBeVisible();
    await expect(names).toHaveText(['Read', 'Stretch']);
    await page.getByRole('button', { name: 'Show archived (1)' }).click();
    await expect(page.getByRole('list', { name: 'Archived habits' }).getByText('Walk')).toBeVisible();
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Walk restored')).toBeVisible();
    await expect(names).toHaveText(['Walk', 'Read', 'Stretch']);

    await page.getByRole('button', { name: 'Stretch', exact: true }).click();
    await page.getByRole('dialog', { name: 'Edit habit' }).getByRole('button', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Stretch”?' });
    await expect(
      confirm.getByText('The habit and its whole history are deleted. To keep the history, archive it instead.'),
    ).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Stretch deleted')).toBeVisible();
    await expect(names).toHaveText(['Walk', 'Read']);
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Habit restored')).toBeVisible();
    await expect(names).toHaveText(['Walk', 'Read', 'Stretch']);
  });

  test('the dashboard card adds a habit and checks it off', async ({ page, quorbit }) => {
    await page.goto(quorbit.origin + '/');
    const card = page.getByRole('region', { name: 'Habits' });
    await expect(card.getByText('No habits yet.')).toBeVisible();
    await card.getByRole('button', { name: 'Add a habit' }).click();
    const dialog = page.getByRole('dialog', { name: 'New habit' });
    await dialog.getByLabel('Name').fill('Water');
    await dialog.getByRole('button', { name: 'Add habit' }).click();
    await expect(notice(page, 'Habit “Water” added')).toBeVisible();
    await expect(card.getByText('0 of 1 done today')).toBeVisible();
    await expect(card.getByText('Not done yet', { exact: true })).toBeVisible();
    await card.getByRole('button', { name: 'Mark Water as done today' }).click();
    await expect(card.getByText('Done today', { exact: true })).toBeVisible();
    await expect(card.getByLabel('Current streak: 1 days')).toBeVisible();
    await card.getByRole('link', { name: 'See all habits' }).click();
    await expect(page.getByRole('heading', { name: 'Habits', level: 1 })).toBeVisible();
  });
});
