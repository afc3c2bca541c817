// The offline worker of the installed web app, against real serve instances.
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import type { Page } from '@playwright/test';
import { test, expect } from '../support/fixtures';
import { freePort, freshDataDir, startServe, webDist } from '../support/quorbit';

function filesOf(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const full = join(dir, name);
    return statSync(full).isDirectory() ? filesOf(full) : ['/' + relative(webDist, full).split('\\').join('/')];
  });
}

// "./" and every packaged file except the start page and the worker itself.
function expectedEntries(): string[] {
  const files = filesOf(webDist).filter((p) => p !== '/index.html' && p !== '/sw.js');
  return ['/', ...files].sort();
}

async function waitForWorker(page: Page): Promise<void> {
  await page.waitForFunction(() => navigator.serviceWorker?.controller != null, null, { timeout: 20_000 });
}

async function cacheContents(page: Page): Promise<Record<string, string[]>> {
  return page.evaluate(async () => {
    const out: Record<string, string[]> = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      out[name] = (await cache.keys()).map((r) => new URL(r.url).pathname).sort();
    }
    return out;
  });
}

test.describe('the offline worker', () => {
  test("caches exactly the application files under this build's name", async ({ page, quorbit }) => {
    await page.goto(quorbit.url);
    await waitForWorker(page);
    const caches = await cacheContents(page);
    const names = Object.keys(caches);
    expect(names).toHaveLength(1);
    expect(names[0]).toMatch(/^quorbit-[0-9a-f]{12}$/);
    expect(caches[names[0]]).toEqual(expectedEntries());
  });

  test('starts the app offline on a deep route and never answers /api/ or POST', async ({ page }) => {
    const dataDir = freshDataDir();
    const port = await freePort();
    const online = await startServe({ port, dataDir });
    try {
      await page.goto(online.url);
      await waitForWorker(page);
      await page.reload();
      await expect(page.getByText('Quorbit 0.1.0')).toBeVisible();

      // Online: calls and sync-server paths go past the worker.
      const post = page.waitForResponse((r) => r.url().endsWith('/ipc/rpc'));
      await page.evaluate(() =>
        fetch('/ipc/rpc', {
          method: 'POST',
          headers: { 'Content-Type': 'application/json', 'X-Quorbit-Token': 'x' },
          body: '{}',
        }),
      );
      expect((await post).fromServiceWorker()).toBe(false);
      const api = page.waitForResponse((r) => r.url().endsWith('/api/push'));
      await page.evaluate(() => fetch('/api/push'));
      expect((await api).fromServiceWorker()).toBe(false);

      // Offline for real: nothing listens on the port any more.
      await online.stop();
      const navigation = await page.goto(`http://127.0.0.1:${port}/tasks/today`);
      expect(navigation?.fromServiceWorker()).toBe(true);
      await expect(page.getByRole('heading', { name: 'Quorbit' })).toBeVisible();
      expect(new URL(page.url()).pathname).toBe('/tasks/today');

      const offlineFetches = await page.evaluate(async () => {
        const outcome = async (run: () => Promise<Response>) => {
          try {
            return `answered ${(await run()).status}`;
          } catch {
            return 'network error';
          }
        };
        return {
          api: await outcome(() => fetch('/api/push')),
          post: await outcome(() => fetch('/manifest.webmanifest', { method: 'POST' })),
          asset: await outcome(() => fetch('/manifest.webmanifest')),
        };
      });
      expect(offlineFetches).toEqual({ api: 'network error', post: 'network error', asset: 'answered 200' });
    } finally {
      await online.stop();
      rmSync(dataDir, { recursive: true, force: true });
    }
  });

  test('a new build removes the caches of older builds', async ({ page }) => {
    // Two builds: the real output, and the same with a new file and a new
    // cache name, as the next build would have.
    const builds = mkdtempSync(join(tmpdir(), 'quorbit-builds-'));
    const older = join(builds, 'older');
    const newer = join(builds, 'newer');
    cpSync(webDist, older, { recursive: true });
    cpSync(webDist, newer, { recursive: true });
    writeFileSync(join(newer, 'assets', 'added-0123abcd.js'), 'export {};\n');
    const worker = readFileSync(join(newer, 'sw.js'), 'utf8')
      .replace(/"quorbit-[0-9a-f]{12}"/, '"quorbit-0a0b0c0d0e0f"')
      .replace('"./",', '"./",\n  "/assets/added-0123abcd.js",');
    writeFileSync(join(newer, 'sw.js'), worker);

    const dataDir = freshDataDir();
    const port = await freePort();
    let server = await startServe({ port, dataDir, webDir: older });
    try {
      await page.goto(server.url);
      await waitForWorker(page);
      const before = Object.keys(await cacheContents(page));
      expect(before).toHaveLength(1);
      expect(before[0]).not.toBe('quorbit-0a0b0c0d0e0f');
      // Unrelated caches of the origin are left alone.
      await page.evaluate(() => caches.open('someone-else'));

      await server.stop();
      server = await startServe({ port, dataDir, webDir: newer });
      await page.reload();
      await expect
        .poll(async () => (await page.evaluate(() => caches.keys())).sort(), { timeout: 20_000 })
        .toEqual(['quorbit-0a0b0c0d0e0f', 'someone-else']);
      const after = await cacheContents(page);
      expect(after['quorbit-0a0b0c0d0e0f']).toEqual([...expectedEntries(), '/assets/added-0123abcd.js'].sort());
    } finally {
      await server.stop();
      rmSync(dataDir, { recursive: true, force: true });
      rmSync(builds, { recursive: true, force: true });
    }
  });
});
