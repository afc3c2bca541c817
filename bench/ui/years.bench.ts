// The first frame of each page with 25 years of data: the vault years_bench
// restored (bench/years), opened by `quorbit serve` in Chromium. Each figure
// is the median of five runs; a run unlocks in a fresh context and opens
// every page once, from a click to the first frame that shows it drawn.
// A module adds its page to YEARS_PAGES (and its records in bench/years).
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test, type Page } from '@playwright/test';
import { quorbitBinary, startServe } from '../../e2e/support/quorbit';
import { unlock } from '../../e2e/support/session';
import { benchHelpers, report, RUNS } from './figures';

interface YearsPage {
  name: string;
  path: string;
  /** The page's heading once drawn; Today shows its cards instead. */
  title?: string;
}

const YEARS_PAGES: YearsPage[] = [
  { name: 'today', path: '/' },
  { name: 'all_tasks', path: '/tasks/all', title: 'All tasks' },
  { name: 'completed', path: '/tasks/completed', title: 'Completed' },
  { name: 'notes', path: '/notes', title: 'Notes' },
  { name: 'finance', path: '/finance', title: 'Finance' },
  { name: 'bills', path: '/finance/bills', title: 'Bills' },
  { name: 'business', path: '/business', title: 'Business' },
  { name: 'expenses', path: '/business/expenses', title: 'Expenses' },
  { name: 'time', path: '/business/time', title: 'Time' },
  { name: 'invoices', path: '/business/invoices', title: 'Invoices' },
  { name: 'btw', path: '/business/reports', title: 'BTW & hours' },
  { name: 'habits', path: '/habits', title: 'Habits' },
  { name: 'goals', path: '/goals', title: 'Dreams & Goals' },
  { name: 'journal', path: '/journal', title: 'Journal' },
  { name: 'checklists', path: '/checklists', title: 'Checklists' },
  { name: 'home', path: '/home', title: 'Home' },
  { name: 'upkeep', path: '/home/maintenance', title: 'Upkeep' },
  { name: 'meters', path: '/home/meters', title: 'Meters' },
  // Both career pages are headed Career: another page between them.
  { name: 'career_board', path: '/career', title: 'Career' },
  { name: 'travel', path: '/travel', title: 'Travel' },
  { name: 'career_education', path: '/career/education', title: 'Career' },
  { name: 'wishlist', path: '/wishlist', title: 'Wishlist' },
];

const yearsVault = join(dirname(quorbitBinary), 'bench-years', '25y');

// From a route change inside the app (as a link click makes) to the first
// frame with the page's heading drawn and nothing of it still loading (the
// pages follow each other with different headings).
function timeOpenPage(page: Page, target: YearsPage): Promise<number> {
  return page.evaluate(async ({ path, title }) => {
    const start = performance.now();
    window.history.pushState(null, '', path);
    window.dispatchEvent(new PopStateEvent('popstate'));
    const drawn = window.benchUntil(() => {
      if (window.location.pathname !== path || document.querySelector('main .page-state')) return false;
      if (!title) return !!document.querySelector('.greeting-card') && !!document.querySelector('.today-tasks-card');
      const heading = document.querySelector('main h1');
      return heading?.textContent?.trim() === title;
    });
    // A page that never shows its heading fails the figure instead of the whole run's time.
    const late = new Promise<never>((_, fail) => setTimeout(() => fail(new Error(`${path} was not drawn`)), 30_000));
    return (await Promise.race([drawn, late])) - start;
  }, target);
}

test('page figures with 25 years of data', async ({ browser }) => {
  test.skip(!existsSync(yearsVault), 'the years vault is made by years_bench');
  const quorbit = await startServe({ dataDir: yearsVault });
  try {
    const times = new Map<string, number[]>(YEARS_PAGES.map((p) => [p.name, []]));
    for (let run = 0; run < RUNS; run++) {
      await quorbit.call('session.lock');
      const context = await browser.newContext();
      await context.addInitScript(benchHelpers);
      const page = await context.newPage();
      await page.goto(quorbit.url);
      // Unlocked on a page none of the measured ones shares a query with.
      await page.goto(quorbit.origin + '/settings');
      await unlock(page);
      await page.getByRole('heading', { name: 'Settings' }).waitFor();
      for (const target of YEARS_PAGES) times.get(target.name)!.push(await timeOpenPage(page, target));
      await context.close();
    }
    for (const target of YEARS_PAGES) report(`years.page_${target.name}_25y`, times.get(target.name)!);
  } finally {
    await quorbit.stop();
  }
});
