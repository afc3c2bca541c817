// What a user waits for with years of tasks (20 000 in 50 lists), measured in
// Chromium against `quorbit serve`: each figure is the median of five runs,
// timed inside the page from the action to the first frame that shows the
// result. Prints "name: value ms" lines like the C++ benchmarks.
import { test } from '@playwright/test';
import { startServe, type ServeInstance } from '../../e2e/support/quorbit';
import { createVault, PASSWORD } from '../../e2e/support/session';

const TASKS = 20_000;
const LISTS = 50;
const RUNS = 5;
const WORDS = ['apple', 'kiwi', 'mango', 'pear', 'plum', 'fig', 'lime', 'date', 'melon', 'grape'];
const SEARCHED = 'kiwi';

declare global {
  interface Window {
    // Resolves with the time of the first animation frame at which `check` holds.
    benchUntil(check: () => boolean): Promise<number>;
    benchLockShownAt?: number;
    benchLastKeyAt?: number;
  }
}

// Installed before any page script runs (and outside its content security policy).
function benchHelpers() {
  window.benchUntil = (check) =>
    new Promise((done) => {
      const step = () => (check() ? done(performance.now()) : requestAnimationFrame(step));
      step();
    });
  window.addEventListener('keydown', () => (window.benchLastKeyAt = performance.now()), true);
  const lockShown = () =>
    Array.from(document.querySelectorAll('h1')).some((h) => h.textContent === 'Quorbit is locked');
  void window.benchUntil(lockShown).then((at) => (window.benchLockShownAt = at));
}

function localDate(offsetDays: number): string {
  const d = new Date();
  d.setDate(d.getDate() + offsetDays);
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

async function seed(quorbit: ServeInstance) {
  const lists: string[] = [];
  for (let n = 1; n <= LISTS; n++)
    lists.push((await quorbit.call<{ id: string }>('tasks.createList', { name: `List ${n}` })).id);
  const now = new Date().toISOString();
  for (let start = 0; start < TASKS; start += 2000) {
    const batch = [];
    for (let i = start; i < Math.min(TASKS, start + 2000); i++)
      batch.push({
        id: crypto.randomUUID(),
        title: `Task ${i} ${WORDS[i % WORDS.length]}`,
        notes: i % 4 === 0 ? 'Some notes that a user wrote about this task, a line or two long.' : '',
        listId: lists[i % LISTS],
        dueDate: i % 3 === 0 ? localDate((i % 40) - 10) : undefined,
        tags: i % 5 === 0 ? ['home'] : [],
        priority: i % 4,
        order: i,
        createdAt: now,
        updatedAt: now,
      });
    await quorbit.call('tasks.restoreTasks', { tasks: batch });
  }
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const report = (name: string, values: number[]) => console.log(`${name}: ${median(values).toFixed(0)} ms`);

test('ui figures with 20 000 tasks', async ({ browser }) => {
  const quorbit = await startServe();
  try {
    const setupContext = await browser.newContext();
    await createVault(await setupContext.newPage(), quorbit);
    await seed(quorbit);
    await setupContext.close();

    const firstPaint: number[] = [];
    const unlock: number[] = [];
    const openAll: number[] = [];
    const search: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      await quorbit.call('session.lock');
      // A fresh context each run: nothing cached, as after a restart.
      const context = await browser.newContext();
      await context.addInitScript(benchHelpers);
      const page = await context.newPage();
      await page.goto(quorbit.url);
      await page.waitForFunction(() => window.benchLockShownAt !== undefined);
      firstPaint.push(await page.evaluate(() => window.benchLockShownAt!));

      await page.getByLabel('Password', { exact: true }).fill(PASSWORD);
      unlock.push(
        await page.evaluate(async () => {
          const start = performance.now();
          document.querySelector<HTMLButtonElement>('button[type="submit"]')!.click();
          const shown = await window.benchUntil(
            () => !!document.querySelector('.greeting-card') && !!document.querySelector('.today-tasks-card .task-title'),
          );
          return shown - start;
        }),
      );

      await page.goto(quorbit.origin + '/tasks');
      await page.getByRole('main').getByRole('link', { name: /^All tasks/ }).waitFor();
      openAll.push(
        await page.evaluate(async () => {
          const link = Array.from(document.querySelectorAll<HTMLAnchorElement>('main a')).find((a) =>
            a.textContent?.startsWith('All tasks'),
          )!;
          const start = performance.now();
          link.click();
          const shown = await window.benchUntil(
            () =>
              document.querySelector('#tasks-view-title')?.textContent === 'All tasks' &&
              !!document.querySelector('.task-title'),
          );
          return shown - start;
        }),
      );

      await page.getByLabel('Search all tasks').focus();
      await page.keyboard.type(SEARCHED, { delay: 80 });
      search.push(
        await page.evaluate(async (expected) => {
          const settled = await window.benchUntil(() => {
            const subtitle = document.querySelector('.page-subtitle')?.textContent ?? '';
            return subtitle.replace(/[^\d]/g, '') === String(expected) && subtitle.includes('result');
          });
          return settled - window.benchLastKeyAt!;
        }, TASKS / WORDS.length),
      );
      await context.close();
    }
    report('ui.first_paint_cold', firstPaint);
    report('ui.unlock_to_today', unlock);
    report('ui.open_all_tasks', openAll);
    report('ui.search_settle', search);
  } finally {
    await quorbit.stop();
  }
});
