// Crashes: `quorbit serve` killed with SIGKILL at a random moment while
// writers add tasks, a few times over. After each restart every write the
// core acknowledged is there and SQLite finds the file whole. Seeded; the
// seed is printed, and CRASH_SEED runs one again.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { rmSync } from 'node:fs';
import { test, expect } from '@playwright/test';
import { freshDataDir, startServe, type ServeInstance } from '../support/quorbit';
import { seeded } from '../support/seeded';

const PASSWORD = 'correct horse battery';
const CYCLES = 4;
const WRITERS = 3;

// Every task title the core holds, read from a plain backup of everything.
async function titles(quorbit: ServeInstance): Promise<Set<string>> {
  const made = await quorbit.call<{ text: string }>('backup.make');
  const document = JSON.parse(made.text) as { data: { tasks: { title: string }[] } };
  return new Set(document.data.tasks.map((task) => task.title));
}

// Adds tasks until the core stops answering; records each one it acknowledged.
async function write(quorbit: ServeInstance, name: string, acknowledged: string[]): Promise<void> {
  for (let n = 0; ; n++) {
    const title = `${name} ${n}`;
    try {
      await quorbit.call('tasks.quickAdd', { title });
    } catch {
      return;
    }
    acknowledged.push(title);
  }
}

test('a crash while writing loses no acknowledged task and leaves the file whole', async () => {
  test.setTimeout(120_000);
  const seed = Number(process.env.CRASH_SEED ?? Math.floor(Math.random() * 1_000_000));
  console.error(`crash seed: ${seed}`);
  const random = seeded(seed);
  const dataDir = freshDataDir();
  const acknowledged: string[] = [];
  try {
    for (let cycle = 0; cycle < CYCLES; cycle++) {
      const quorbit = await startServe({ dataDir });
      await quorbit.call(cycle === 0 ? 'session.setup' : 'session.unlock', { password: PASSWORD });
      const held = await titles(quorbit);
      expect(
        acknowledged.filter((title) => !held.has(title)),
        `missing after crash ${cycle}`,
      ).toEqual([]);

      const writers = Array.from({ length: WRITERS }, (_, w) =>
        write(quorbit, `cycle ${cycle} writer ${w}`, acknowledged),
      );
      await new Promise((done) => setTimeout(done, 150 + random() * 600));
      await quorbit.kill();
      await Promise.all(writers);

      const check = execFileSync('sqlite3', [join(dataDir, 'quorapp.sqlite'), 'PRAGMA integrity_check;']);
      expect(check.toString().trim()).toBe('ok');
    }
    expect(acknowledged.length).toBeGreaterThan(0);
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
});
