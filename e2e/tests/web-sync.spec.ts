// The installed web app on a phone syncs with the user's own server: the web
// build served by the sync server itself (one origin, no CORS), or from
// another address the server lists in ALLOWED_ORIGINS. The other device is a
// serve-mode Quorbit, as the desktop build would be.
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { test, expect, type Browser, type Page } from '@playwright/test';
import { startServe, type ServeInstance } from '../support/quorbit';
import { createVault, openRoute, PASSWORD, unlock } from '../support/session';
import { startStaticServer, webBuild } from '../support/staticServer';
import { startSyncServer, SYNC_TOKEN, type SyncServer } from '../support/syncServer';

const REFUSED =
  "This sync server doesn't allow this web app. Open the app from the server's own address, or add this address to the server's ALLOWED_ORIGINS.";

function notice(page: Page, text: string | RegExp) {
  return page.getByLabel('Notifications').getByText(text).last();
}

// In the app, without a reload (which would lock it again).
async function goTo(page: Page, path: string): Promise<void> {
  await page.evaluate((to) => {
    history.pushState(null, '', to);
    dispatchEvent(new PopStateEvent('popstate'));
  }, path);
}

async function addTask(page: Page, title: string): Promise<void> {
  const quickAdd = page.getByRole('textbox', { name: 'Add a task and press Enter' });
  await quickAdd.fill(title);
  await quickAdd.press('Enter');
  await expect(page.getByRole('checkbox', { name: `Complete “${title}”` })).toBeVisible();
}

async function syncNow(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Sync now' }).click();
  await expect(notice(page, /^(Synced: \d+ sent, \d+ received|Everything is up to date)$/)).toBeVisible();
}

// The desktop-side device: a vault on serve mode, connected, with one task sent.
async function desktopWithTask(browser: Browser, server: SyncServer, title: string): Promise<[Page, ServeInstance]> {
  const quorbit = await startServe();
  const page = await (await browser.newContext()).newPage();
  await createVault(page, quorbit);
  await openRoute(page, quorbit, '/sync');
  await page.getByLabel('Server address').fill(server.url);
  await page.getByLabel('Sync token').fill(SYNC_TOKEN);
  await page.getByLabel('Name of this device').fill('Laptop');
  await page.getByRole('button', { name: 'Connect' }).click();
  await expect(notice(page, 'Connected. Your data is syncing.')).toBeVisible();
  await openRoute(page, quorbit, '/tasks/inbox');
  await addTask(page, title);
  await openRoute(page, quorbit, '/sync');
  await syncNow(page);
  return [page, quorbit];
}

// A phone-sized window on the web app's address, joining from its first run.
async function phone(browser: Browser, appUrl: string): Promise<Page> {
  const context = await browser.newContext({ viewport: { width: 420, height: 800 } });
  const page = await context.newPage();
  await page.goto(appUrl);
  await page.getByRole('button', { name: 'I already use Quorbit with a sync server' }).click();
  await expect(page.getByRole('heading', { name: 'Set up from your server' })).toBeVisible();
  return page;
}

async function joinFromFirstRun(page: Page, server: SyncServer): Promise<void> {
  await page.getByLabel('Server address').fill(server.url);
  await page.getByLabel('Sync token').fill(SYNC_TOKEN);
  await page.getByLabel('Your Quorbit password').fill(PASSWORD);
  await page.getByLabel('Name of this device').fill('Phone');
  await page.getByRole('button', { name: 'Get my data' }).click();
}

// Joined: the app opens on Today.
async function expectJoined(page: Page): Promise<void> {
  await expect(notice(page, 'Your data is on this device now')).toBeVisible();
  await expect(page.getByRole('heading', { name: 'Today', level: 1 })).toBeVisible();
}

test.describe('the web app syncing with its own server', () => {
  // Two cores, one of them WebAssembly deriving keys in the worker.
  test.slow();
  test.skip(!existsSync(join(webBuild, 'index.html')), 'the web build is made by make web');
  const stops: Array<() => Promise<void>> = [];

  test.afterEach(async () => {
    for (const stop of stops.splice(0).reverse()) await stop();
  });

  test('served by the sync server: joins, syncs both ways, and opens offline', async ({ browser }) => {
    const server = await startSyncServer({ WEB_APP_DIR: webBuild });
    stops.push(() => server.dispose());
    const [desktop, quorbit] = await desktopWithTask(browser, server, 'Buy milk');
    stops.push(() => quorbit.stop());

    const page = await phone(browser, `${server.url}/`);
    await joinFromFirstRun(page, server);
    await expectJoined(page);
    await goTo(page, '/tasks/inbox');
    await expect(page.getByRole('checkbox', { name: 'Complete “Buy milk”' })).toBeVisible();
    await addTask(page, 'Buy bread');
    await goTo(page, '/sync');
    await syncNow(page);

    await openRoute(desktop, quorbit, '/sync');
    await syncNow(desktop);
    await openRoute(desktop, quorbit, '/tasks/inbox');
    await expect(desktop.getByRole('checkbox', { name: 'Complete “Buy bread”' })).toBeVisible();

    // Installed: with the server gone, the offline worker still starts the app.
    await page.waitForFunction(() => navigator.serviceWorker?.controller != null, null, { timeout: 20_000 });
    await page.evaluate(() => fetch('/api/health')); // through the offline worker, while the server is there
    await server.stop();
    await page.reload();
    await unlock(page);
    await goTo(page, '/tasks/inbox');
    await expect(page.getByRole('checkbox', { name: 'Complete “Buy bread”' })).toBeVisible();
    // The offline worker kept the app, never an answer of the API.
    const health = await page.evaluate(() =>
      fetch('/api/health').then(
        (answer) => `answered ${answer.status}`,
        () => 'unreachable',
      ),
    );
    expect(health).toBe('unreachable');
  });

  test('from another address: syncs when the server allows it, and says why when it does not', async ({ browser }) => {
    const app = await startStaticServer();
    stops.push(() => app.stop());
    const appOrigin = new URL(app.url).origin;

    const refusing = await startSyncServer();
    stops.push(() => refusing.dispose());
    const refused = await phone(browser, app.url);
    await joinFromFirstRun(refused, refusing);
    await expect(refused.getByText(REFUSED)).toBeVisible();
    await refused.context().close();

    const server = await startSyncServer({ ALLOWED_ORIGINS: appOrigin });
    stops.push(() => server.dispose());
    const [, quorbit] = await desktopWithTask(browser, server, 'Buy milk');
    stops.push(() => quorbit.stop());
    // Another phone on the same address (each browser context keeps its own storage).
    const page = await phone(browser, app.url);
    await joinFromFirstRun(page, server);
    await expectJoined(page);
    await goTo(page, '/tasks/inbox');
    await expect(page.getByRole('checkbox', { name: 'Complete “Buy milk”' })).toBeVisible();
  });
});
