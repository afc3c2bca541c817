// Crashes of the sync server: killed with SIGKILL at a random moment while
// devices push, a few times over. After each restart every item the server
// acknowledged can be pulled and SQLite finds its file whole. Seeded; the
// seed is printed, and CRASH_SEED runs one again.
import { execFileSync } from 'node:child_process';
import { test, expect } from '@playwright/test';
import { SYNC_TOKEN, startSyncServer, type SyncServer } from '../support/syncServer';
import { seeded } from '../support/seeded';

const CYCLES = 4;
const WRITERS = 3;
const auth = { Authorization: `Bearer ${SYNC_TOKEN}` };

// Pushes items until the server stops answering; records each one it acknowledged.
async function push(server: SyncServer, device: string, acknowledged: string[]): Promise<void> {
  for (let n = 0; ; n++) {
    const id = `${device}-${n}`;
    const item = { table: 'tasks', id, iv: 'aXZpdml2aXZpdml2', data: 'ZGF0YQ==', modifiedAt: Date.now(), device };
    const response = await fetch(`${server.url}/api/push`, {
      method: 'POST',
      headers: { ...auth, 'Content-Type': 'application/json' },
      body: JSON.stringify({ items: [item] }),
    }).catch(() => null);
    if (!response?.ok) return;
    acknowledged.push(id);
  }
}

// Every item id the server holds, page by page.
async function held(server: SyncServer): Promise<Set<string>> {
  const ids = new Set<string>();
  for (let since = 0; ;) {
    const response = await fetch(`${server.url}/api/pull?since=${since}&limit=1000`, { headers: auth });
    const page = (await response.json()) as { items: { id: string }[]; cursor: number; more: boolean };
    for (const item of page.items) ids.add(item.id);
    if (!page.more) return ids;
    since = page.cursor;
  }
}

test('a crashed sync server keeps every push it acknowledged and a whole file', async () => {
  test.setTimeout(120_000);
  const seed = Number(process.env.CRASH_SEED ?? Math.floor(Math.random() * 1_000_000));
  console.error(`sync crash seed: ${seed}`);
  const random = seeded(seed);
  const server = await startSyncServer();
  const acknowledged: string[] = [];
  try {
    for (let cycle = 0; cycle < CYCLES; cycle++) {
      if (cycle > 0) await server.start();
      const ids = await held(server);
      expect(
        acknowledged.filter((id) => !ids.has(id)),
        `missing after crash ${cycle}`,
      ).toEqual([]);

      const writers = Array.from({ length: WRITERS }, (_, w) => push(server, `cycle${cycle}-device${w}`, acknowledged));
      await new Promise((done) => setTimeout(done, 150 + random() * 600));
      await server.kill();
      await Promise.all(writers);

      const check = execFileSync('sqlite3', [server.databaseFile, 'PRAGMA integrity_check;']);
      expect(check.toString().trim()).toBe('ok');
    }
    await server.start();
    const ids = await held(server);
    expect(acknowledged.filter((id) => !ids.has(id))).toEqual([]);
    expect(acknowledged.length).toBeGreaterThan(0);
    console.error(`sync crash: ${acknowledged.length} acknowledged pushes, all kept`);
  } finally {
    await server.dispose();
  }
});
