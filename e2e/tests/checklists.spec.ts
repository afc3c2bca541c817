import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('checklists', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/checklists');
  });

  test('a template typed by keyboard, started, finished early and reopened; a daily repeat starts by itself', async ({
    page,
  }) => {
    await expect(page.getByRole('heading', { name: 'Never forget a step' })).toBeVisible();
    await page.getByRole('button', { name: 'Create a template' }).click();
    const dialog = page.getByRole('dialog', { name: 'New checklist template' });
    await dialog.getByRole('button', { name: 'Create' }).click();
    await expect(dialog.getByText('Give the checklist a name.')).toBeVisible();
    await dialog.getByLabel('Name').fill('Weekend trip');
    await dialog.getByRole('button', { name: 'Create' }).click();
    await expect(page.getByLabel('Checklist name')).toHaveValue('Weekend trip');

    // First section: its name, then Enter for each next item.
    await page.getByRole('textbox', { name: 'Section name (optional)' }).click();
    await page.keyboard.type('Clothes');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Socks');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Shirts');
    // An empty item goes again with Backspace, back to the one before.
    await page.keyboard.press('Enter');
    await page.keyboard.press('Backspace');
    await expect(page.getByRole('region', { name: 'Clothes' }).getByRole('textbox', { name: /^Item/ })).toHaveCount(2);
    // Second section.
    await page.getByRole('button', { name: 'Add section' }).click();
    await page.keyboard.type('Documents');
    await page.keyboard.press('Enter');
    await page.keyboard.type('Passport');
    await expect(page.getByRole('textbox', { name: 'Section 1 name' })).toHaveValue('Clothes');
    await expect(page.getByText('3 items')).toBeVisible();
    await expect(page.getByRole('status').filter({ hasText: 'Saved' })).toBeVisible();

    await page.getByRole('button', { name: 'Start checklist' }).click();
    await expect(page.getByRole('heading', { name: 'Weekend trip' })).toBeVisible();
    await page.getByRole('checkbox', { name: 'Socks' }).check();
    await expect(page.getByText('1 / 3')).toBeVisible();
    await page.getByRole('checkbox', { name: 'Shirts' }).check();
    const progress = page.getByRole('progressbar', { name: 'Weekend trip progress' });
    await expect(progress).toHaveAttribute('aria-valuenow', '66');
    await expect(page.getByText('2 / 3')).toBeVisible();
    await expect(page.getByTitle('Checklists in progress')).toHaveText('1');

    // Finishing early says what is left; Undo reopens it with its ticks.
    await page.getByRole('button', { name: 'Finish now' }).click();
    await expect(notice(page, '“Weekend trip” finished with 1 item open')).toBeVisible();
    await expect(page.getByRole('tab', { name: 'History' })).toHaveAttribute('aria-selected', 'true');
    await expect(page.getByRole('link', { name: 'Weekend trip, 2 of 3 done, finished' })).toBeVisible();
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Checklist reopened')).toBeVisible();
    await page.getByRole('tab', { name: 'In progress (1)' }).click();
    await page.getByRole('link', { name: 'Weekend trip, 2 of 3 done' }).click();
    await expect(page.getByRole('checkbox', { name: 'Socks' })).toBeChecked();
    await expect(page.getByRole('button', { name: 'Finish now' })).toBeVisible();

    // A daily repeat from today: the core starts today's copy at once.
    await page.getByRole('button', { name: 'Checklist options' }).click();
    await page.getByRole('menuitem', { name: 'Edit template' }).click();
    await page.getByRole('button', { name: 'Set up repeat' }).click();
    const repeat = page.getByRole('dialog', { name: 'Repeat this checklist' });
    await repeat.getByLabel('How often').selectOption('Daily');
    await expect(repeat.getByText('Every day. The first one appears today.')).toBeVisible();
    await repeat.getByRole('button', { name: 'Save' }).click();
    await expect(notice(page, 'This checklist now repeats')).toBeVisible();
    await expect(notice(page, 'Checklist “Weekend trip” is ready for today')).toBeVisible();
    await expect(page.getByText(/^Every day · next: tomorrow$/)).toBeVisible();
    await expect(page.getByTitle('Checklists in progress')).toHaveText('2');
    await page.getByRole('main').getByRole('link', { name: 'Checklists', exact: true }).click();
    await page.getByRole('tab', { name: 'In progress (2)' }).click();
    await expect(page.getByRole('link', { name: 'Weekend trip, 0 of 3 done' })).toBeVisible();
  });
});
