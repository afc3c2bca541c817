// The web build (make web) from a plain static server: the core runs in the
// page's worker, the data stays on the device, and the app starts offline.
import { existsSync, readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test, expect, type Page } from '@playwright/test';
import { createVault, unlock } from '../support/session';
import { pickDaysAhead } from '../support/dates';
import { startStaticServer, webBuild, type StaticServer } from '../support/staticServer';

const sidebar = (page: Page) => page.getByRole('complementary');

// Reloads once the offline worker serves the page, so what follows came from
// the device's files, then unlocks.
async function reloadAndUnlock(page: Page): Promise<void> {
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, null, { timeout: 20_000 });
  await page.reload();
  await unlock(page);
}

async function addTask(page: Page, list: string, title: string): Promise<void> {
  await sidebar(page).getByRole('button', { name: 'New list' }).click();
  const dialog = page.getByRole('dialog', { name: 'New list' });
  await dialog.getByLabel('Name').fill(list);
  await dialog.getByRole('button', { name: 'Create list' }).click();
  await expect(page.getByRole('heading', { name: list, level: 1 })).toBeVisible();
  const quickAdd = page.getByRole('textbox', { name: `Add a task to ${list} and press Enter` });
  await quickAdd.fill(title);
  await quickAdd.press('Enter');
  await expect(page.getByRole('checkbox', { name: `Complete “${title}”` })).toBeVisible();
}

async function expectTask(page: Page, list: string, title: string): Promise<void> {
  await sidebar(page).getByRole('link', { name: list }).click();
  await expect(page.getByRole('checkbox', { name: `Complete “${title}”` })).toBeVisible();
}

async function addBook(page: Page, title: string): Promise<void> {
  await sidebar(page).getByRole('link', { name: 'Reading & Media' }).click();
  await page.getByRole('button', { name: 'Add a book', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Add to Reading & Media' });
  await dialog.getByLabel('Title').fill(title);
  await dialog.getByRole('button', { name: 'Add', exact: true }).click();
  await expect(page.getByRole('heading', { name: title, level: 1 })).toBeVisible();
}

test.describe('the web build', () => {
  // A new vault's key is derived by @noble's PBKDF2 in the worker (an unlock
  // uses WebCrypto), seconds on a busy machine.
  test.slow();
  // `make web` builds it (make test does); a bare e2e run may not have it.
  test.skip(!existsSync(join(webBuild, 'index.html')), 'the web build is made by make web');
  let server: StaticServer;

  test.beforeEach(async () => {
    server = await startStaticServer();
  });

  test.afterEach(async () => {
    await server.stop();
  });

  test('keeps a vault and its tasks on the device, also offline', async ({ page }) => {
    await createVault(page, server);
    await addTask(page, 'Groceries', 'Buy milk');
    await addBook(page, 'Dune');

    // A reload starts the core again from the device's files: locked, then the
    // task. The offline worker answers for the app's routes, which a plain
    // static server does not know.
    await reloadAndUnlock(page);
    await expectTask(page, 'Groceries', 'Buy milk');
    await sidebar(page).getByRole('link', { name: 'Reading & Media' }).click();
    await expect(page.getByRole('link', { name: 'Dune, Book, Want to read' })).toBeVisible();

    // With the server gone the offline worker starts the app.
    await server.stop();
    await page.reload();
    await unlock(page);
    await expectTask(page, 'Groceries', 'Buy milk');
  });

  test('keeps a vehicle and its fill-up across a reload', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Vehicles' }).click();
    await page.getByRole('button', { name: 'New vehicle' }).click();
    const dialog = page.getByRole('dialog', { name: 'New vehicle' });
    await dialog.getByLabel('Name').fill('Golf');
    await dialog.getByLabel('Fuel type').selectOption({ label: 'Petrol' });
    await dialog.getByRole('button', { name: 'Add vehicle' }).click();
    await page.getByRole('button', { name: 'Log fill-up' }).click();
    const fillUp = page.getByRole('dialog', { name: 'Log a fill-up' });
    await fillUp.getByLabel('Odometer (km)').fill('41.200');
    await fillUp.getByLabel('Fuel (litres)').fill('38,2');
    await fillUp.getByRole('button', { name: 'Add entry' }).click();
    await expect(page.getByRole('list', { name: 'Fuel log' }).getByText('38,2 L')).toBeVisible();

    await reloadAndUnlock(page);
    await sidebar(page).getByRole('link', { name: 'Vehicles' }).click();
    await page.getByRole('link', { name: /^Golf/ }).click();
    await expect(page.getByRole('list', { name: 'Fuel log' }).getByText('41.200 km')).toBeVisible();
  });

  test('restores a backup from a file the user chooses', async ({ page }) => {
    await createVault(page, server);
    await addTask(page, 'Groceries', 'Buy milk');
    await sidebar(page).getByRole('link', { name: 'Backup & export' }).click();
    await page.getByRole('switch', { name: 'Encrypt the backup' }).click();
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download backup (not encrypted)' }).click();
    const saved = await (await download).path();

    await addTask(page, 'Errands', 'Only on this device');
    await sidebar(page).getByRole('link', { name: 'Backup & export' }).click();
    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Choose file…' }).click();
    await (await chooser).setFiles(saved);
    const preview = page.getByRole('dialog', { name: 'Import preview' });
    await preview.getByRole('radio', { name: 'Replace' }).check();
    await preview.getByRole('button', { name: 'Replace my data' }).click();
    await expect(preview).toBeHidden();
    await expectTask(page, 'Groceries', 'Buy milk');
    await expect(sidebar(page).getByRole('link', { name: 'Errands' })).toHaveCount(0);
  });

  test('keeps an attached file in the device database and saves it again after a reload', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Vault' }).click();
    await page.getByRole('button', { name: 'Add the first item' }).click();
    const add = page.getByRole('dialog', { name: 'New vault item' });
    await add.getByLabel('Name').fill('Lease');
    await add.getByRole('button', { name: 'Add to vault' }).click();
    await expect(add).toBeHidden();
    await page.getByRole('button', { name: 'Open Lease' }).click();
    const edit = page.getByRole('dialog', { name: 'Edit vault item' });
    const chooser = page.waitForEvent('filechooser');
    await edit.getByRole('button', { name: 'Attach scan or PDF' }).click();
    const bytes = Buffer.from('%PDF-1.4 lease\n');
    await (await chooser).setFiles({ name: 'lease.pdf', mimeType: 'application/pdf', buffer: bytes });
    await expect(edit.getByRole('button', { name: 'Open lease.pdf' })).toBeVisible();

    await page.reload();
    await unlock(page);
    await sidebar(page).getByRole('link', { name: 'Vault' }).click();
    await page.getByRole('button', { name: 'Open Lease' }).click();
    const download = page.waitForEvent('download');
    await page
      .getByRole('dialog', { name: 'Edit vault item' })
      .getByRole('button', { name: 'Download lease.pdf' })
      .click();
    const saved = await download;
    expect(saved.suggestedFilename()).toBe('lease.pdf');
    expect(readFileSync(await saved.path())).toEqual(bytes);
  });

  test('a recipe typed in the web build survives a reload', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Meals' }).click();
    await page.getByRole('button', { name: 'New recipe' }).first().click();
    const dialog = page.getByRole('dialog', { name: 'New recipe' });
    await dialog.getByLabel('Name').fill('Pea soup');
    await dialog.getByLabel('Ingredients').fill('1250 g peas\n1 1/2 cups stock');
    await expect(dialog.getByRole('region', { name: 'Read as' })).toContainText('1.250 g');
    await dialog.getByRole('button', { name: 'Add recipe' }).click();
    await expect(page.getByRole('heading', { name: 'Pea soup', level: 1 })).toBeVisible();

    await reloadAndUnlock(page);
    await sidebar(page).getByRole('link', { name: 'Meals' }).click();
    await page.getByRole('link', { name: /Pea soup/ }).click();
    await expect(page.getByRole('checkbox', { name: 'Got stock' }).locator('..')).toContainText('1½ cups');
  });

  test('a trip and a ticked checklist item survive a reload', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Travel' }).click();
    await page.getByRole('button', { name: 'Plan a trip' }).click();
    const dialog = page.getByRole('dialog', { name: 'New trip' });
    await dialog.getByLabel('Name').fill('Lisbon');
    await dialog.getByRole('button', { name: 'Create trip' }).click();
    await expect(page.getByRole('heading', { name: 'Lisbon', level: 1 })).toBeVisible();
    const checklist = page.getByRole('region', { name: 'Before you go' });
    await checklist.getByRole('checkbox', { name: 'Travel insurance' }).click();
    await expect(checklist.getByText('1 of 5 done')).toBeVisible();

    await reloadAndUnlock(page);
    await sidebar(page).getByRole('link', { name: 'Travel' }).click();
    await page.getByRole('link', { name: /^Lisbon/ }).click();
    await expect(checklist.getByRole('checkbox', { name: 'Travel insurance' })).toBeChecked();
  });

  test('a wish survives a reload', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Wishlist' }).click();
    await page.getByRole('button', { name: 'Add a wish' }).click();
    const dialog = page.getByRole('dialog', { name: 'New wish' });
    await dialog.getByLabel('Name').fill('Road bike');
    await dialog.getByLabel('Price').fill('1000');
    await dialog.getByRole('button', { name: 'Add to wishlist' }).click();
    await expect(page.getByRole('listitem', { name: 'Road bike' })).toBeVisible();

    await reloadAndUnlock(page);
    await sidebar(page).getByRole('link', { name: 'Wishlist' }).click();
    await expect(page.getByRole('listitem', { name: 'Road bike' })).toContainText(/Cooling off: can buy from/);
  });

  test('an education activity logged in the web build survives a reload', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Career' }).click();
    await page.getByRole('navigation', { name: 'Career sections' }).getByRole('link', { name: 'Education' }).click();
    await page.getByRole('button', { name: 'Log an activity' }).click();
    const dialog = page.getByRole('dialog', { name: 'Log education activity' });
    await dialog.getByLabel('Activity').fill('Audit seminar');
    await dialog.getByLabel('Hours').fill('2,25');
    await dialog.getByRole('button', { name: 'Log activity' }).click();
    await expect(page.getByText('2,25 h · 1 activity')).toBeVisible();

    await reloadAndUnlock(page);
    await sidebar(page).getByRole('link', { name: 'Career' }).click();
    await page.getByRole('navigation', { name: 'Career sections' }).getByRole('link', { name: 'Education' }).click();
    await expect(page.getByRole('button', { name: /^Audit seminar/ })).toBeVisible();
    await expect(page.getByText('2,25 h · 1 activity')).toBeVisible();
  });

  test('a meter and two readings typed in the web build survive a reload', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Home' }).click();
    await page.getByRole('navigation', { name: 'Home sections' }).getByRole('link', { name: 'Meters' }).click();
    await page.getByRole('button', { name: 'New meter' }).click();
    const meter = page.getByRole('dialog', { name: 'New meter' });
    await meter.getByLabel('Name').fill('Electricity');
    await meter.getByRole('button', { name: 'Add meter' }).click();
    await expect(meter).toBeHidden();
    for (const [days, value] of [
      [0, '1000'],
      [1, '1200,5'],
    ] as const) {
      await page.getByRole('button', { name: 'New reading for Electricity' }).click();
      const dialog = page.getByRole('dialog', { name: 'New meter reading' });
      if (days > 0) await pickDaysAhead(dialog, days);
      await dialog.getByLabel('Reading (kWh)').fill(value);
      await dialog.getByRole('button', { name: 'Add reading' }).click();
      await expect(dialog).toBeHidden();
    }

    await reloadAndUnlock(page);
    await sidebar(page).getByRole('link', { name: 'Home' }).click();
    await page.getByRole('navigation', { name: 'Home sections' }).getByRole('link', { name: 'Meters' }).click();
    await expect(page.getByText('All readings (2)')).toBeVisible();
    await expect(page.getByText(/^Electricity · last read .+: 1\.200,5 kWh$/)).toBeVisible();
  });

  test('saves the SQLite and CSV exports and reads the SQLite file back', async ({ page }) => {
    await createVault(page, server);
    await addTask(page, 'Groceries', 'Buy milk');
    await sidebar(page).getByRole('link', { name: 'Backup & export' }).click();
    const sqlite = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download .sqlite' }).click();
    const saved = await sqlite;
    expect(saved.suggestedFilename()).toMatch(/^quorbit-\d{4}-\d{2}-\d{2}\.sqlite$/);

    const csv = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Download Tasks as CSV' }).click();
    const text = await readFile(await (await csv).path(), 'utf8');
    expect(text).toContain('Buy milk;Groceries;');

    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Choose file…' }).click();
    await (await chooser).setFiles(await saved.path());
    const preview = page.getByRole('dialog', { name: 'Import preview' });
    await expect(
      preview.getByText('You already have everything in this backup. There is nothing to import.'),
    ).toBeVisible();
  });

  test('loads the sample data in the worker and takes it back out', async ({ page }) => {
    await createVault(page, server);
    await sidebar(page).getByRole('link', { name: 'Settings' }).click();
    const data = page.getByRole('group', { name: 'Data', exact: true });
    await data.getByRole('button', { name: 'Load sample data' }).click();
    const summary = page.getByRole('status').filter({ hasText: /^Added 15 tasks, 3 lists, 14 bills/ });
    await summary.getByRole('button', { name: 'Undo' }).click();
    await expect(page.getByLabel('Notifications').getByText('Sample data removed')).toBeVisible();
    await expect(sidebar(page).getByRole('link', { name: 'Personal' })).toHaveCount(0);
    await data.getByRole('button', { name: 'Load sample data' }).click();
    await expectTask(page, 'Personal', 'Renew passport');
  });

  test('a second tab is told the app is open elsewhere', async ({ page, context }) => {
    await createVault(page, server);
    const second = await context.newPage();
    await second.goto(server.url);
    await expect(second.getByText('Quorbit is open in another tab. Close it there to use it here.')).toBeVisible();
  });

  test('the command palette folds accents as the native core does', async ({ page }) => {
    await createVault(page, server);
    const palette = page.getByRole('dialog', { name: 'Search and quick actions' });
    const box = palette.getByRole('combobox', { name: 'Search everything' });
    await page.keyboard.press('Control+K');
    await box.fill('Café plans');
    await palette.getByRole('option', { name: 'Add task “Café plans”' }).click();
    await expect(page.getByLabel('Notifications').getByText('Task “Café plans” added to Inbox')).toBeVisible();
    await page.keyboard.press('Control+K');
    await box.fill('cafe');
    await expect(palette.getByRole('group', { name: 'Tasks' }).getByRole('option')).toHaveText([/^Café plans/]);
  });
});
