import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { test, expect, advanceClock } from '../support/fixtures';
import { freshDataDir, startServe } from '../support/quorbit';
import { createVault, lockScreen, openRoute, PASSWORD, unlock } from '../support/session';

test.describe('start-up', () => {
  // This test stops its own core under the open page. An offline worker still
  // installing then (its fetches of the app's files meet a closed port) held up
  // the browser context's closing for a minute in Chromium, about one run in
  // ten; the offline tests keep theirs.
  test.use({ serviceWorkers: 'block' });
  test('says when the database cannot be opened and tries again', async ({ page }) => {
    const dataDir = freshDataDir();
    // A folder where the database file should be: SQLite cannot open it.
    const blocker = join(dataDir, 'quorapp.sqlite');
    mkdirSync(blocker);
    const quorbit = await startServe({ dataDir });
    try {
      await page.goto(quorbit.url);
      await expect(page.getByRole('heading', { name: "Can't open your data" })).toBeVisible();
      await expect(page.getByRole('alert')).toHaveText(/^Quorbit could not open its local database\. .+/);
      // That sentence is for browsers' private windows, not this app.
      await expect(page.getByRole('alert')).not.toContainText('Private browsing');
      rmSync(blocker, { recursive: true });
      await page.getByRole('button', { name: 'Try again' }).click();
      await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
    } finally {
      // Close the page first: a page still polling a server that is going away
      // has made the context's teardown hang on slow machines.
      await page.close();
      await quorbit.stop();
      rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

test.describe('first run', () => {
  test('checks the password rules, then creates the vault', async ({ page, quorbit }) => {
    await page.goto(quorbit.url);
    await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
    await expect(
      page.getByText('Choose a password. Everything you store is encrypted with it on this device.'),
    ).toBeVisible();
    await expect(page.getByText('Keep this password safe.')).toBeVisible();

    const password = page.getByLabel('Password', { exact: true });
    const confirm = page.getByLabel('Confirm password');
    const create = page.getByRole('button', { name: 'Create vault' });

    for (const [typed, message] of [
      ['1234567', 'Use at least 8 characters.'],
      ['x'.repeat(201), 'That password is too long.'],
    ]) {
      await password.fill(typed);
      await confirm.fill(typed);
      await create.click();
      await expect(password).toHaveAccessibleDescription(message);
      await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
    }

    await password.fill('12345678');
    await confirm.fill('12345679');
    await create.click();
    await expect(confirm).toHaveAccessibleDescription("The passwords don't match.");

    // One show/hide state for both fields.
    await page.getByRole('button', { name: 'Show password' }).click();
    await expect(password).toHaveAttribute('type', 'text');
    await expect(confirm).toHaveAttribute('type', 'text');
    await page.getByRole('button', { name: 'Hide password' }).click();
    await expect(confirm).toHaveAttribute('type', 'password');

    await confirm.fill('12345678');
    await create.click();
    await expect(page.getByRole('status').filter({ hasText: 'Your encrypted vault is ready' })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Lock Quorbit' }).first()).toBeVisible();
    expect(await quorbit.call('session.status')).toEqual({ status: 'unlocked' });
  });

  test('leads to the join screen and back', async ({ page, quorbit }) => {
    await page.goto(quorbit.url);
    await page.getByRole('button', { name: 'I already use Quorbit with a sync server' }).click();
    await expect(page.getByRole('heading', { name: 'Set up from your server' })).toBeVisible();
    await page.getByRole('button', { name: 'Back' }).click();
    await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
  });
});

test.describe('the lock', () => {
  test('locks, refuses a wrong password and unlocks with the right one', async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await page.getByRole('button', { name: 'Lock Quorbit' }).first().click();
    await expect(lockScreen(page)).toBeVisible();
    const field = page.getByLabel('Password', { exact: true });
    await expect(field).toBeFocused();

    await page.getByRole('button', { name: 'Unlock' }).click();
    await expect(field).toHaveAccessibleDescription('Enter your password.');

    await field.fill('not my password');
    await page.getByRole('button', { name: 'Unlock' }).click();
    await expect(field).toHaveAccessibleDescription('That password is not correct.');
    await expect(field).toBeFocused();
    await expect(lockScreen(page)).toBeVisible();

    await unlock(page);
  });

  test('locking in one page takes every page back to the unlock screen', async ({ page, context, quorbit }) => {
    await createVault(page, quorbit);
    const other = await context.newPage();
    await other.goto(quorbit.url);
    await expect(other.getByRole('button', { name: 'Lock Quorbit' }).first()).toBeVisible();

    await other.getByRole('button', { name: 'Lock Quorbit' }).first().click();
    await expect(lockScreen(other)).toBeVisible();
    await expect(lockScreen(page)).toBeVisible();
  });

  test('a restart opens on the unlock screen with the data still there', async ({ page }) => {
    const dataDir = freshDataDir();
    try {
      const first = await startServe({ dataDir });
      await createVault(page, first);
      await first.stop();
      const second = await startServe({ dataDir });
      await page.goto(second.url);
      await unlock(page);
      await second.stop();
    } finally {
      rmSync(dataDir, { recursive: true, force: true });
    }
  });
});

test.describe('forgot password', () => {
  test('erases only when ERASE is typed, then starts over', async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await quorbit.call('settings.update', { theme: 'dark' });
    await page.getByRole('button', { name: 'Lock Quorbit' }).first().click();

    await page.getByRole('button', { name: 'Forgot password?' }).click();
    const dialog = page.getByRole('dialog', { name: 'Erase everything?' });
    await expect(dialog).toBeVisible();
    await expect(dialog).toHaveAccessibleDescription(
      "Without your password your data can't be decrypted. You can erase all data on this device and start over. This cannot be undone.",
    );
    const box = dialog.getByPlaceholder('Type ERASE to confirm');
    await expect(box).toBeFocused();

    await box.fill('erase now');
    await dialog.getByRole('button', { name: 'Erase' }).click();
    await expect(page.getByRole('alert').filter({ hasText: 'Type ERASE to confirm.' })).toBeVisible();
    await expect(dialog).toBeVisible();

    // Closing empties the box.
    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
    await page.getByRole('button', { name: 'Forgot password?' }).click();
    await expect(box).toHaveValue('');

    await box.fill('erase ');
    await dialog.getByRole('button', { name: 'Erase' }).click();
    await expect(page.getByRole('status').filter({ hasText: 'All data erased' })).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
    // The settings are back to their defaults.
    expect(await quorbit.call<{ theme: string }>('settings.get')).toMatchObject({ theme: 'system' });
  });
});

test.describe('change password', () => {
  test('checks the current password, then the new one unlocks', async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await openRoute(page, quorbit, '/settings');
    await page.getByRole('button', { name: 'Change password' }).click();
    const dialog = page.getByRole('dialog', { name: 'Change password' });
    await expect(dialog).toHaveAccessibleDescription(
      'Your data stays encrypted; only the password that unlocks it changes.',
    );

    await dialog.getByRole('button', { name: 'Change password' }).click();
    await expect(dialog.getByLabel('Current password')).toHaveAccessibleDescription('Enter your current password.');
    await expect(dialog.getByLabel('New password', { exact: true })).toHaveAccessibleDescription(
      'At least 8 characters. Use at least 8 characters.',
    );

    await dialog.getByLabel('Current password').fill('wrong password');
    await dialog.getByLabel('New password', { exact: true }).fill('brand new secret');
    await dialog.getByLabel('Confirm new password').fill('brand new secret');
    await dialog.getByRole('button', { name: 'Change password' }).click();
    await expect(dialog.getByLabel('Current password')).toHaveAccessibleDescription(
      'Your current password is not correct.',
    );

    await dialog.getByLabel('Current password').fill(PASSWORD);
    await dialog.getByRole('button', { name: 'Change password' }).click();
    await expect(page.getByRole('status').filter({ hasText: 'Password changed' })).toBeVisible();
    await expect(dialog).toBeHidden();

    // Opening it again shows an empty form.
    await page.getByRole('button', { name: 'Change password' }).click();
    await expect(dialog.getByLabel('Current password')).toHaveValue('');
    await dialog.getByRole('button', { name: 'Cancel' }).click();

    await page.getByRole('button', { name: 'Lock Quorbit' }).first().click();
    await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
    await page.getByRole('button', { name: 'Unlock' }).click();
    await expect(page.getByLabel('Password', { exact: true })).toHaveAccessibleDescription(
      'That password is not correct.',
    );
    await unlock(page, 'brand new secret');
  });
});

test.describe('auto-lock', () => {
  test('locks after a minute without input; a key press postpones it', async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await openRoute(page, quorbit, '/settings');
    await page.getByLabel('Auto-lock').selectOption({ label: 'After 1 minute' });
    await expect(page.getByLabel('Auto-lock')).toHaveValue('1');

    await advanceClock(quorbit, 50_000);
    const reported = page.waitForResponse(
      (r) => r.url().endsWith('/ipc/rpc') && (r.request().postData() ?? '').includes('session.activity'),
    );
    await page.keyboard.press('Shift');
    await reported;
    await advanceClock(quorbit, 50_000);
    await expect(page.getByRole('button', { name: 'Lock Quorbit' }).first()).toBeVisible();

    await advanceClock(quorbit, 11_000);
    await expect(lockScreen(page)).toBeVisible();
  });

  test('a page opened after the limit shows the unlock screen', async ({ page, context, quorbit }) => {
    await createVault(page, quorbit);
    await quorbit.call('settings.update', { autoLockMinutes: 1 });
    await page.close();
    await advanceClock(quorbit, 61_000);

    const later = await context.newPage();
    await later.goto(quorbit.url);
    await expect(lockScreen(later)).toBeVisible();
    await unlock(later);
  });
});

test.describe('settings', () => {
  test('reset asks first, then Undo brings the previous settings back', async ({ page, quorbit }) => {
    await createVault(page, quorbit);
    await openRoute(page, quorbit, '/settings');
    await page.getByLabel('Theme').selectOption({ label: 'Dark' });
    await expect(page.getByRole('status').filter({ hasText: 'Theme updated' })).toBeVisible();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');

    await page.getByRole('button', { name: 'Reset settings' }).click();
    const dialog = page.getByRole('dialog', { name: 'Reset settings?' });
    await expect(dialog.getByRole('button', { name: 'Cancel' })).toBeFocused();
    // Focus stays inside the dialog.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await expect(dialog.getByRole('button', { name: 'Cancel' })).toBeFocused();
    await dialog.getByRole('button', { name: 'Reset' }).click();
    await expect(dialog).toBeHidden();
    await expect(page.getByLabel('Theme')).toHaveValue('system');

    const notice = page.getByRole('status').filter({ hasText: 'Settings reset' });
    await notice.getByRole('button', { name: 'Undo' }).click();
    await expect(page.getByRole('status').filter({ hasText: 'Settings restored' })).toBeVisible();
    await expect(page.getByLabel('Theme')).toHaveValue('dark');
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  });
});

test.describe('look', () => {
  test('the lock screens wear the dark theme and the accent', async ({ page, quorbit }) => {
    await quorbit.call('settings.update', { theme: 'dark', accent: '#30D158' });
    await page.goto(quorbit.url);
    await expect(page.getByRole('heading', { name: 'Welcome to Quorbit' })).toBeVisible();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
    await expect(page.locator('body')).toHaveCSS('background-color', 'rgb(0, 0, 0)');
    await expect(page.getByRole('button', { name: 'Create vault' })).toHaveCSS('background-color', 'rgb(48, 209, 88)');
  });

  test('dialogs are full-width sheets on a narrow window', async ({ page, quorbit }) => {
    await page.setViewportSize({ width: 390, height: 800 });
    await createVault(page, quorbit);
    await page.getByRole('link', { name: 'More' }).click();
    await page.getByRole('button', { name: 'Lock Quorbit' }).click();
    await page.getByRole('button', { name: 'Forgot password?' }).click();
    const box = await page.getByRole('dialog', { name: 'Erase everything?' }).boundingBox();
    expect(box?.width).toBe(390);
    expect((box?.y ?? 0) + (box?.height ?? 0)).toBeCloseTo(800, 0);
  });
});
