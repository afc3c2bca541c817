// The data and the timings the browser figures share: years of tasks (20 000
// in 50 lists) and the moments a user waits for, timed inside the page from
// the action to the first frame that shows the result.
import type { Page } from '@playwright/test';
import { PASSWORD } from '../../e2e/support/session';

export const TASKS = 20_000;
const LISTS = 50;
export const RUNS = 5;
export const WORDS = ['apple', 'kiwi', 'mango', 'pear', 'plum', 'fig', 'lime', 'date', 'melon', 'grape'];
export const SEARCHED = 'kiwi 7';

declare global {
  interface Window {
    // Resolves with the time of the first animation frame at which `check` holds.
    benchUntil(check: () => boolean): Promise<number>;
    benchLockShownAt?: number;
    benchLastKeyAt?: number;
  }
}

// Installed before any page script runs (and outside its content security policy).
export function benchHelpers() {
  window.benchUntil = (check) =>
    new Promise((done) => {
      const step = () => (check() ? done(performance.now()) : requestAnimationFrame(step));
      step();
    });
  window.addEventListener('keydown', () => (window.benchLastKeyAt = performance.now()), true);
  const lockShown = () =>
    Array.from(document.querySelectorAll('h1')).some((h) => h.textContent === 'Quorbit is locked');
  void window.benchUntil(lockShown).then((at) => {
    window.benchLockShownAt = at;
    console.debug('bench: lock shown');
  });
}

// From opening the start address (a fresh context: nothing cached) to the lock
// screen drawn. It waits for the page's own console line instead of polling
// the page: Playwright's polling script would start up on the page's thread
// while the page itself starts, and its 40-60 ms would count as the page's.
export async function timeFirstPaint(page: Page, url: string): Promise<number> {
  const shown = page.waitForEvent('console', (message) => message.text() === 'bench: lock shown');
  await page.goto(url);
  await shown;
  return page.evaluate(() => window.benchLockShownAt!);
}

function localDate(offsetDays: number): string {
  const d = new Date();
  d.setDate(d.getDate() + offsetDays);
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

// Any way to reach the core's bridge: serve mode's or the web build's worker.
export type BridgeCall = <T>(method: string, params?: object) => Promise<T>;

export async function seed(call: BridgeCall) {
  const lists: string[] = [];
  for (let n = 1; n <= LISTS; n++)
    lists.push((await call<{ id: string }>('tasks.createList', { name: `List ${n}` })).id);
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
    await call('tasks.restoreTasks', { tasks: batch });
  }
}

export const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
export const report = (name: string, values: number[]) => console.log(`${name}: ${median(values).toFixed(0)} ms`);

// From pressing Unlock on the lock screen to the dashboard with its tasks.
export async function timeUnlock(page: Page, password = PASSWORD): Promise<number> {
  await page.getByLabel('Password', { exact: true }).fill(password);
  return page.evaluate(async () => {
    const start = performance.now();
    document.querySelector<HTMLButtonElement>('button[type="submit"]')!.click();
    const shown = await window.benchUntil(
      () => !!document.querySelector('.greeting-card') && !!document.querySelector('.today-tasks-card .task-title'),
    );
    return shown - start;
  });
}

// From a click on "All tasks" of the tasks overview to its first tasks shown.
export function timeOpenAllTasks(page: Page): Promise<number> {
  return page.evaluate(async () => {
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
  });
}

// From the last key of a search typed on the open tasks view to its settled
// count. The last key narrows the count ("kiwi " finds every kiwi task, "kiwi 7"
// fewer), so the first frame showing the final count is the settle; the watch
// starts before that key, as Playwright holds each key for the typing delay.
export async function timeSearch(page: Page): Promise<number> {
  const prefix = SEARCHED.slice(0, -1);
  await page.getByLabel('Search all tasks').focus();
  await page.keyboard.type(prefix, { delay: 80 });
  const watched = page.evaluate(async (expected) => {
    const settled = await window.benchUntil(() => {
      const subtitle = document.querySelector('.page-subtitle')?.textContent ?? '';
      return subtitle.replace(/[^\d]/g, '') === String(expected) && subtitle.includes('result');
    });
    return settled - window.benchLastKeyAt!;
  }, searchedCount());
  await page.keyboard.press(SEARCHED.slice(-1), { delay: 80 });
  return watched;
}

// The tasks the seed gives that match every word of SEARCHED in their title or list name.
function searchedCount(): number {
  const words = SEARCHED.split(' ');
  let count = 0;
  for (let i = 0; i < TASKS; i++) {
    const text = `Task ${i} ${WORDS[i % WORDS.length]}\nList ${(i % LISTS) + 1}`;
    if (words.every((word) => text.includes(word))) count++;
  }
  return count;
}
