import { test, expect, type Browser, type Page } from '@playwright/test';
import { startServe, type ServeInstance } from '../support/quorbit';
import { createVault, openRoute, PASSWORD } from '../support/session';
import { startSyncServer, SYNC_TOKEN, type SyncServer } from '../support/syncServer';

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

// A device: its own `quorbit serve` with its own data folder, in its own tab.
async function device(browser: Browser): Promise<{ page: Page; quorbit: ServeInstance }> {
  const quorbit = await startServe();
  const page = await (await browser.newContext()).newPage();
  return { page, quorbit };
}

async function connect(page: Page, quorbit: ServeInstance, server: SyncServer, name: string) {
  await openRoute(page, quorbit, '/sync');
  await page.getByLabel('Server address').fill(server.url);
  await page.getByLabel('Sync token').fill(SYNC_TOKEN);
  await page.getByLabel('Name of this device').fill(name);
  await page.getByRole('button', { name: 'Connect' }).click();
  await expect(notice(page, 'Connected. Your data is syncing.')).toBeVisible();
}

async function addTask(page: Page, quorbit: ServeInstance, title: string) {
  await openRoute(page, quorbit, '/tasks/inbox');
  const quickAdd = page.getByRole('textbox', { name: 'Add a task and press Enter' });
  await quickAdd.fill(title);
  await quickAdd.press('Enter');
  await expect(page.getByRole('checkbox', { name: `Complete “${title}”` })).toBeVisible();
}

async function renameTask(page: Page, from: string, to: string) {
  await page.getByRole('button', { name: `Actions for “${from}”` }).click();
  await page.getByRole('menuitem', { name: 'Edit' }).click();
  const editor = page.getByRole('dialog', { name: 'Edit task' });
  await editor.getByLabel('Title').fill(to);
  await editor.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByRole('checkbox', { name: `Complete “${to}”` })).toBeVisible();
}

async function syncNow(page: Page, quorbit: ServeInstance) {
  await openRoute(page, quorbit, '/sync');
  await page.getByRole('button', { name: 'Sync now' }).click();
  // The round's own notice says it ended (the page was just loaded, so no older one shows).
  await expect(notice(page, /^(Synced: \d+ sent, \d+ received|Everything is up to date)$/)).toBeVisible();
  await expect(page.getByRole('status').filter({ hasText: /^Synced$/ })).toBeVisible();
}

test.describe('sync', () => {
  let server: SyncServer;
  const started: ServeInstance[] = [];

  test.beforeEach(async () => {
    server = await startSyncServer();
  });
  test.afterEach(async () => {
    for (const instance of started.splice(0)) await instance.stop();
    await server.dispose();
  });

  test('connect, join a second device at first run, and converge after offline edits', async ({ browser }) => {
    test.setTimeout(180_000); // two devices, each with its own core, on a shared machine
    const a = await device(browser);
    const b = await device(browser);
    started.push(a.quorbit, b.quorbit);

    await createVault(a.page, a.quorbit);
    await openRoute(a.page, a.quorbit, '/sync');
    await expect(a.page.getByText('Keep your devices in step through your own server')).toBeVisible();
    const connectButton = a.page.getByRole('button', { name: 'Connect' });
    await connectButton.click();
    await expect(a.page.getByText('Enter the address of your sync server.')).toBeVisible();
    await a.page.getByLabel('Server address').fill('exa mple');
    await connectButton.click();
    await expect(a.page.getByText("That doesn't look like a web address.")).toBeVisible();
    await a.page.getByLabel('Server address').fill(server.url);
    await a.page.getByLabel('Sync token').fill('too short');
    await connectButton.click();
    await expect(a.page.getByText('The sync token is at least 32 characters.', { exact: false })).toBeVisible();
    await a.page.getByLabel('Sync token').fill(SYNC_TOKEN);
    await a.page.getByLabel('Name of this device').fill('Laptop');
    await connectButton.click();
    await expect(notice(a.page, 'Connected. Your data is syncing.')).toBeVisible();
    await expect(a.page.getByText('This device: Laptop')).toBeVisible();
    await expect(a.page.getByText(server.url.replace('http://', ''))).toBeVisible();

    await addTask(a.page, a.quorbit, 'Buy milk');
    await syncNow(a.page, a.quorbit);
    await expect(a.page.getByLabel('Waiting to be sent')).toHaveText('0');

    // The second device joins from its first-run screen.
    await b.page.goto(b.quorbit.url);
    await b.page.getByRole('button', { name: 'I already use Quorbit with a sync server' }).click();
    await expect(b.page.getByRole('heading', { name: 'Set up from your server' })).toBeVisible();
    await b.page.getByLabel('Server address').fill(server.url);
    await b.page.getByLabel('Sync token').fill(SYNC_TOKEN);
    await b.page.getByLabel('Your Quorbit password').fill('not the password');
    await b.page.getByLabel('Name of this device').fill('Phone');
    await b.page.getByRole('button', { name: 'Get my data' }).click();
    await expect(b.page.getByText("That's not the password used on your other devices.")).toBeVisible();
    await b.page.getByLabel('Your Quorbit password').fill(PASSWORD);
    await b.page.getByRole('button', { name: 'Get my data' }).click();
    await expect(notice(b.page, 'Your data is on this device now')).toBeVisible();
    await openRoute(b.page, b.quorbit, '/tasks/inbox');
    await expect(b.page.getByRole('checkbox', { name: 'Complete “Buy milk”' })).toBeVisible();

    // Both edit the task while the server is away; the later edit wins on both.
    await server.stop();
    await openRoute(a.page, a.quorbit, '/tasks/inbox');
    await renameTask(a.page, 'Buy milk', 'Buy oat milk');
    await renameTask(b.page, 'Buy milk', 'Buy soy milk');
    await server.start();
    await syncNow(a.page, a.quorbit);
    await syncNow(b.page, b.quorbit);
    await syncNow(a.page, a.quorbit);
    for (const { page, quorbit } of [a, b]) {
      await openRoute(page, quorbit, '/tasks/inbox');
      await expect(page.getByRole('checkbox', { name: 'Complete “Buy soy milk”' })).toBeVisible();
      await expect(page.getByRole('checkbox', { name: 'Complete “Buy oat milk”' })).toBeHidden();
    }
  });

  test('with the server gone, changes wait and the status says how many', async ({ browser }) => {
    const a = await device(browser);
    started.push(a.quorbit);
    await createVault(a.page, a.quorbit);
    await connect(a.page, a.quorbit, server, 'Laptop');
    await expect(a.page.getByRole('status').filter({ hasText: /^Synced$/ })).toBeVisible();

    await server.stop();
    for (const title of ['One', 'Two', 'Three']) await addTask(a.page, a.quorbit, title);
    await openRoute(a.page, a.quorbit, '/sync');
    await a.page.getByRole('button', { name: 'Sync now' }).click();
    await expect(
      notice(a.page, "Can't reach your sync server. Check the address and that the server is running."),
    ).toBeVisible();
    await expect(a.page.getByRole('status').filter({ hasText: 'Offline, 3 changes waiting' })).toBeVisible();
    // The sidebar's entry says it in words too, not only by its dot's colour.
    await expect(
      a.page.getByRole('complementary').getByRole('link', { name: 'Sync, Offline, 3 changes waiting', exact: true }),
    ).toBeVisible();
    await expect(a.page.getByText('You can keep working.', { exact: false })).toBeVisible();
    await openRoute(a.page, a.quorbit, '/');
    await expect(a.page.getByRole('link', { name: 'Sync: Offline, 3 changes waiting' })).toBeVisible();
  });
});
