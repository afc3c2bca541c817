import { test, expect, advanceClock, chooseFiles } from '../support/fixtures';
import { createVault, openRoute } from '../support/session';
import type { Page } from '@playwright/test';

const BACKUP_PASSWORD = 'my backup secret';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

// Saves an encrypted backup through the page and answers where the download landed.
async function saveEncryptedBackup(page: Page): Promise<string> {
  await page.getByLabel('Backup password').fill(BACKUP_PASSWORD);
  await page.getByLabel('Confirm password').fill(BACKUP_PASSWORD);
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Download encrypted backup' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toMatch(/^quorbit-backup-\d{4}-\d{2}-\d{2}-encrypted\.json$/);
  await expect(notice(page, 'Encrypted backup saved')).toBeVisible();
  return file.path();
}

async function chooseFile(page: Page, path: string) {
  await chooseFiles(page.getByRole('button', { name: 'Choose file…' }), path);
}

async function unlockBackup(page: Page) {
  const unlock = page.getByRole('dialog', { name: 'Unlock backup' });
  await unlock.getByLabel('Password of this backup').fill('not my password');
  await unlock.getByRole('button', { name: 'Unlock' }).click();
  await expect(unlock.getByText('That password is not correct for this backup.')).toBeVisible();
  await unlock.getByLabel('Password of this backup').fill(BACKUP_PASSWORD);
  await unlock.getByRole('button', { name: 'Unlock' }).click();
  await expect(unlock).toBeHidden();
}

test.describe('backup and restore', () => {
  test.beforeEach(async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await quorbit.call('tasks.quickAdd', { title: 'Water the plants' });
    await quorbit.call('tasks.quickAdd', { title: 'Call the bank' });
  });

  test('an encrypted backup, cleared data, then a replace brings the tasks back', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/data');
    await expect(page.getByRole('heading', { name: 'Backup & export', level: 1 })).toBeVisible();
    await expect(page.getByText('You have not made a backup yet')).toBeVisible();

    // The confirmation must match before anything is made.
    await page.getByLabel('Backup password').fill(BACKUP_PASSWORD);
    await page.getByLabel('Confirm password').fill('something else');
    await page.getByRole('button', { name: 'Download encrypted backup' }).click();
    await expect(page.getByText("The passwords don't match.")).toBeVisible();

    const saved = await saveEncryptedBackup(page);
    await expect(page.getByText(/^Last backup today \(/)).toBeVisible();
    await expect(page.getByLabel('Backup password')).toHaveValue('');

    // The same backup merged into the same data finds nothing new.
    await chooseFile(page, saved);
    await unlockBackup(page);
    const preview = page.getByRole('dialog', { name: 'Import preview' });
    await expect(
      preview.getByText('You already have everything in this backup. There is nothing to import.'),
    ).toBeVisible();
    await expect(preview.getByRole('button', { name: 'Import' })).toBeDisabled();
    await preview.getByRole('button', { name: 'Cancel' }).click();

    // Clear everything from Settings.
    await page.getByRole('link', { name: 'Settings' }).first().click();
    await page.getByRole('button', { name: 'Clear all data' }).click();
    await page.getByRole('dialog', { name: 'Clear all data?' }).getByRole('button', { name: 'Clear all' }).click();
    await expect(notice(page, 'All data cleared')).toBeVisible();
    await expect(page.getByText(/^0 tasks, 0 lists/)).toBeVisible();

    // Restore it with Replace.
    await openRoute(page, quorbit, '/data');
    await chooseFile(page, saved);
    await unlockBackup(page);
    await preview.getByRole('radio', { name: 'Replace' }).check();
    await expect(preview.getByRole('row', { name: /Tasks/ }).getByRole('cell')).toHaveText(['2', '–', '–', '–']);
    await preview.getByRole('button', { name: 'Replace my data' }).click();
    await expect(preview).toBeHidden();
    await expect(notice(page, 'Restored 2 tasks')).toBeVisible();

    await openRoute(page, quorbit, '/tasks/inbox');
    await expect(page.getByText('Water the plants')).toBeVisible();
    await expect(page.getByText('Call the bank')).toBeVisible();
  });

  test('replace shows what goes and Undo puts it back', async ({ page, quorbit }) => {
    await openRoute(page, quorbit, '/data');
    await page.getByRole('switch', { name: 'Encrypt the backup' }).click();
    await expect(
      page.getByRole('form', { name: 'Full backup' }).getByText('Not encrypted', { exact: true }),
    ).toBeVisible();
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download backup (not encrypted)' }).click();
    const saved = await (await download).path();
    await expect(notice(page, 'Backup saved (not encrypted)')).toBeVisible();

    await quorbit.call('tasks.quickAdd', { title: 'Only on this device' });
    await chooseFile(page, saved);
    const preview = page.getByRole('dialog', { name: 'Import preview' });
    await preview.getByRole('radio', { name: 'Replace' }).check();
    await expect(
      preview.getByText('1 item you have now will be removed. You can undo this right after.'),
    ).toBeVisible();
    await preview.getByRole('button', { name: 'Replace my data' }).click();
    const restored = page.getByRole('status').filter({ hasText: 'Restored 2 tasks' });
    await restored.getByRole('button', { name: 'Undo' }).click();
    await expect(notice(page, 'Import undone, your data is back as it was')).toBeVisible();

    await openRoute(page, quorbit, '/tasks/inbox');
    await expect(page.getByText('Only on this device')).toBeVisible();
  });

  test('Today reminds after 30 days without a backup, and Later snoozes it', async ({ page, quorbit }) => {
    await quorbit.call('settings.update', { autoLockMinutes: 0 }); // a month away would lock it
    await advanceClock(quorbit, 31 * 86_400_000);
    await openRoute(page, quorbit, '/');
    const banner = page.getByRole('region', { name: 'Time for a backup' });
    await expect(banner).toContainText("You haven't backed up your data yet. Your data only lives on this device.");
    await banner.getByRole('button', { name: 'Later' }).click();
    await expect(notice(page, "OK, we'll remind you again in a week")).toBeVisible();
    await expect(banner).toBeHidden();
  });

  test('a file that is no backup is refused in words', async ({ page, quorbit }, testInfo) => {
    await openRoute(page, quorbit, '/data');
    const path = testInfo.outputPath('notes.json');
    await (await import('node:fs/promises')).writeFile(path, '{"hello": ');
    await chooseFile(page, path);
    await expect(notice(page, "This file isn't a Quorbit backup (it isn't valid JSON).")).toBeVisible();
  });
});
