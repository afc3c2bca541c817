import { test, expect, chooseFiles } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';
import { readFile, writeFile } from 'node:fs/promises';
import type { Page } from '@playwright/test';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

test.describe('exports', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await quorbit.call('tasks.quickAdd', { title: 'Water the plants' });
    await quorbit.call('tasks.quickAdd', { title: 'Call the bank' });
    await openRoute(page, quorbit, '/data');
  });

  test('the SQLite file saves as a backup and reads back with nothing new', async ({ page }) => {
    const card = page.getByRole('group', { name: 'SQL database (SQLite)' });
    await expect(card.getByText('Not encrypted')).toBeVisible();
    const download = page.waitForEvent('download');
    await card.getByRole('button', { name: 'Download .sqlite' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toMatch(/^quorbit-\d{4}-\d{2}-\d{2}\.sqlite$/);
    await expect(notice(page, 'SQLite database saved')).toBeVisible();
    await expect(page.getByText(/^Last backup today \(/)).toBeVisible();

    await chooseFiles(page.getByRole('button', { name: 'Choose file…' }), await file.path());
    const preview = page.getByRole('dialog', { name: 'Import preview' });
    await expect(
      preview.getByText('You already have everything in this backup. There is nothing to import.'),
    ).toBeVisible();
    await preview.getByRole('button', { name: 'Cancel' }).click();
  });

  test('a file that only looks like SQLite is refused in words', async ({ page }, testInfo) => {
    const path = testInfo.outputPath('fake.sqlite');
    await writeFile(path, 'SQLite format 3\0 but nothing else');
    await chooseFiles(page.getByRole('button', { name: 'Choose file…' }), path);
    await expect(notice(page, "This file isn't a SQLite database.")).toBeVisible();
  });

  test('each module with rows offers its CSV file', async ({ page }) => {
    const card = page.getByRole('group', { name: 'Spreadsheets (CSV)' });
    await expect(card.getByText('Columns are separated by semicolons with decimal commas')).toBeVisible();
    await expect(card.getByText('2 rows')).toBeVisible();
    await expect(card.getByRole('button', { name: 'Download Habits as CSV' })).toBeDisabled();
    const download = page.waitForEvent('download');
    await card.getByRole('button', { name: 'Download Tasks as CSV' }).click();
    const file = await download;
    expect(file.suggestedFilename()).toMatch(/^quorbit-tasks-\d{4}-\d{2}-\d{2}\.csv$/);
    await expect(notice(page, 'Tasks saved as CSV')).toBeVisible();
    const text = await readFile(await file.path(), 'utf8');
    expect(text.startsWith('\uFEFFTitle;List;Due date;')).toBe(true);
    expect(text).toContain('Water the plants;Inbox;');
  });

  test('a vehicle added through the core is in the vehicles CSV', async ({ page, quorbit }) => {
    const { form } = await quorbit.call<{ form: Record<string, unknown> }>('vehicles.vehicleEditor', {});
    await quorbit.call('vehicles.saveVehicleForm', { form: { ...form, name: 'Golf', fuelType: 'diesel' } });
    const card = page.getByRole('group', { name: 'Spreadsheets (CSV)' });
    const download = page.waitForEvent('download');
    await card.getByRole('button', { name: 'Download Vehicles as CSV' }).click();
    const text = await readFile(await (await download).path(), 'utf8');
    expect(text.startsWith('\uFEFFName;Plate;Make;Model;Year;Fuel type;')).toBe(true);
    expect(text).toContain('Golf;;;;;Diesel;');
  });

  test('the calendar count follows the switches', async ({ page, quorbit }) => {
    await quorbit.call('tasks.create', { task: { title: 'Pay rent', dueDate: '2030-01-15' } });
    const card = page.getByRole('group', { name: 'Calendar (.ics)' });
    const tasks = card.getByRole('switch', { name: 'Open tasks with a due date' });
    await expect(tasks).toBeChecked();
    await expect(card.getByRole('switch', { name: 'Home and Vault dates' })).toBeChecked();
    await expect(card.getByText('1 event', { exact: true })).toBeVisible();
    await tasks.click();
    await expect(tasks).not.toBeChecked();
    for (const name of ['Bills and subscriptions', 'Deadlines, with their reminders']) {
      await card.getByRole('switch', { name }).click();
    }
    await expect(card.getByText('0 events')).toBeVisible();
    await expect(card.getByRole('button', { name: 'Download .ics' })).toBeDisabled();
    await tasks.click();
    await expect(card.getByText('1 event', { exact: true })).toBeVisible();
    const download = page.waitForEvent('download');
    await card.getByRole('button', { name: 'Download .ics' }).click();
    expect((await download).suggestedFilename()).toMatch(/^quorbit-calendar-\d{4}-\d{2}-\d{2}\.ics$/);
    await expect(notice(page, 'Calendar file saved with 1 event')).toBeVisible();
  });
});
