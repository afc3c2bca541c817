// What a user waits for with years of tasks (20 000 in 50 lists), measured in
// Chromium against `quorbit serve`: each figure is the median of five runs,
// timed inside the page from the action to the first frame that shows the
// result. Prints "name: value ms" lines like the C++ benchmarks.
import { test } from '@playwright/test';
import { startServe } from '../../e2e/support/quorbit';
import { createVault } from '../../e2e/support/session';
import { benchHelpers, report, RUNS, seed, timeFirstPaint, timeOpenAllTasks, timeSearch, timeUnlock } from './figures';

test('ui figures with 20 000 tasks', async ({ browser }) => {
  const quorbit = await startServe();
  try {
    const setupContext = await browser.newContext();
    await createVault(await setupContext.newPage(), quorbit);
    await seed((method, params) => quorbit.call(method, params));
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
      firstPaint.push(await timeFirstPaint(page, quorbit.url));

      unlock.push(await timeUnlock(page));

      await page.goto(quorbit.origin + '/tasks');
      await page
        .getByRole('main')
        .getByRole('link', { name: /^All tasks/ })
        .waitFor();
      openAll.push(await timeOpenAllTasks(page));

      search.push(await timeSearch(page));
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
