import { test, expect } from '../support/fixtures';
import { createVault } from '../support/session';
import { pickDaysAhead } from '../support/datePicker';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('deadlines', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.goto(quorbit.origin + '/deadlines');
  });

  test('a yearly deadline two weeks ahead needs attention; Done moves it on and Undo brings it back', async ({
    page,
  }) => {
    await expect(page.getByRole('heading', { name: 'Never miss a renewal again' })).toBeVisible();
    await page.getByRole('button', { name: 'Add a deadline' }).click();
    const dialog = page.getByRole('dialog', { name: 'New deadline' });
    await dialog.getByRole('button', { name: 'Add deadline' }).click();
    await expect(dialog.getByText('Give the deadline a name.')).toBeVisible();
    await dialog.getByLabel('What is due').fill('Car insurance renewal');
    await dialog.getByLabel('Category').selectOption({ label: 'Insurance' });
    await expect(dialog.getByLabel('Repeats')).toHaveValue('year');
    await pickDaysAhead(dialog, dialog.getByRole('button', { name: /^Date: .*Change date$/ }), 14);

    // Remind me: the default two, one more by chip and a custom one by Enter.
    const remind = dialog.getByRole('group', { name: 'Remind me' });
    await expect(remind.getByText('2 selected')).toBeVisible();
    await remind.getByRole('button', { name: '3 days before' }).click();
    await expect(remind.getByText('3 selected')).toBeVisible();
    await remind.getByLabel('Other: days before').fill('400');
    await remind.getByLabel('Other: days before').press('Enter');
    await expect(remind.getByText('Enter a whole number of days from 0 to 365.')).toBeVisible();
    await remind.getByLabel('Other: days before').fill('63');
    await remind.getByRole('button', { name: 'Add' }).click();
    await expect(remind.getByRole('button', { name: '63 days before' })).toHaveAttribute('aria-pressed', 'true');
    await dialog.getByRole('button', { name: 'Add deadline' }).click();
    await expect(notice(page, 'Deadline “Car insurance renewal” added')).toBeVisible();

    const attention = page.getByRole('region', { name: 'Needs attention' });
    await expect(attention.getByRole('button', { name: 'Edit Car insurance renewal' })).toBeVisible();
    await expect(attention.getByText('In 14 days')).toBeVisible();
    await expect(
      attention.getByText(/Yearly · Insurance · 63 days before, 2 weeks before, 3 days before, 1 day before$/),
    ).toBeVisible();
    await expect(page.getByText('1 open · 1 needs attention')).toBeVisible();
    await expect(page.getByTitle('Deadlines coming up or overdue')).toHaveText('1');

    await attention.getByRole('button', { name: 'Mark Car insurance renewal as done' }).click();
    await expect(notice(page, /^“Car insurance renewal” done\. Next: /)).toBeVisible();
    const later = page.getByRole('region', { name: 'Later' });
    await expect(later.getByText(/^In 3\d\d days$/)).toBeVisible();
    await expect(page.getByRole('region', { name: 'Needs attention' })).toHaveCount(0);
    await expect(page.getByTitle('Deadlines coming up or overdue')).toHaveCount(0);

    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Marked as not done')).toBeVisible();
    await expect(attention.getByText('In 14 days')).toBeVisible();
    await expect(page.getByTitle('Deadlines coming up or overdue')).toHaveText('1');

    // The year overview lists it in its month; Done has nothing yet.
    await page.getByText('Year overview', { exact: true }).click();
    await expect(page.getByRole('button', { name: /^Car insurance renewal, .+\. Edit$/ })).toBeVisible();
    await page.getByText('Done', { exact: true }).click();
    await expect(page.getByRole('heading', { name: 'Nothing done yet' })).toBeVisible();
  });

  test('the row menu makes a linked task and a linked note, and deletes with Undo', async ({ page }) => {
    await page.getByRole('button', { name: 'Add a deadline' }).click();
    const dialog = page.getByRole('dialog', { name: 'New deadline' });
    await dialog.getByLabel('What is due').fill('Passport');
    await dialog.getByLabel('Repeats').selectOption({ label: 'Once' });
    await dialog.getByRole('button', { name: 'Add deadline' }).click();
    await expect(notice(page, 'Deadline “Passport” added')).toBeVisible();

    await page.getByRole('button', { name: 'More actions for Passport' }).click();
    await page.getByRole('menuitem', { name: 'New linked task' }).click();
    await expect(notice(page, /^Task added to your Inbox, due /)).toBeVisible();
    await expect(
      page.getByRole('list', { name: 'Linked to Passport' }).getByRole('link', { name: 'Passport' }),
    ).toBeVisible();

    // A linked note opens in the notes page, titled like the deadline.
    await page.getByRole('button', { name: 'More actions for Passport' }).click();
    await page.getByRole('menuitem', { name: 'New linked note' }).click();
    await expect(page).toHaveURL(/\/notes\/[0-9a-f-]+$/);
    await expect(page.getByLabel('Title')).toHaveValue('Passport');
    await page.goBack();
    await expect(page.getByRole('list', { name: 'Linked to Passport' }).getByRole('link')).toHaveCount(2);

    await page.getByRole('button', { name: 'More actions for Passport' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete “Passport”?' });
    await expect(
      confirm.getByText('Only the deadline and its done history are deleted.', { exact: false }),
    ).toBeVisible();
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(notice(page, 'Deadline “Passport” deleted')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Never miss a renewal again' })).toBeVisible();
    await page.getByLabel('Notifications').getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Deadline restored')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Edit Passport' })).toBeVisible();
  });
});
