// The web build's figures (make web): the same 20 000 tasks in the core that
// runs in the page's worker, from a plain static server, and the size of the
// WebAssembly core the offline worker caches. Each figure is the median of
// five loads (each starts the core again from the device's files).
import { readFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync } from 'node:zlib';
import { test, type Page } from '@playwright/test';
import { createVault } from '../../e2e/support/session';
import { startStaticServer, webBuild } from '../../e2e/support/staticServer';
import { benchHelpers, type BridgeCall, report, RUNS, seed, timeSearch, timeUnlock } from './figures';

interface WorkerScope {
  postMessage(message: { type: string; ticket?: number; answer?: string }): void;
  onmessage(message: { data: object }): void;
}

// The page's core worker, called the way the page calls it; the answer is
// taken out before it reaches the page, which never asked.
function workerBridge(page: Page): BridgeCall {
  let ticket = 1_000_000_000;
  return async <T>(method: string, params: object = {}) => {
    const [worker] = page.workers();
    const request = JSON.stringify({ id: 1, method, params });
    const answer = await worker.evaluate(
      ([own, text]) =>
        new Promise<string>((resolve) => {
          const scope = self as unknown as WorkerScope;
          const post = scope.postMessage.bind(scope);
          scope.postMessage = (message) => {
            if (message.type !== 'answer' || message.ticket !== own) return post(message);
            scope.postMessage = post;
            resolve(message.answer!);
          };
          scope.onmessage({ data: { type: 'call', ticket: own, request: text } });
        }),
      [ticket++, request] as const,
    );
    const parsed = JSON.parse(answer) as { result?: T; error?: { message: string } };
    if (parsed.error) throw new Error(`${method}: ${parsed.error.message}`);
    return parsed.result as T;
  };
}

test('web build figures with 20 000 tasks', async ({ page }) => {
  test.skip(!existsSync(join(webBuild, 'index.html')), 'the web build is made by make web');
  const wasm = readFileSync(join(webBuild, 'core', 'quorbit-core.wasm'));
  console.log(`web.wasm_size: ${(wasm.length / 1e6).toFixed(2)} MB`);
  console.log(`web.wasm_brotli: ${(brotliCompressSync(wasm).length / 1e6).toFixed(2)} MB`);

  const server = await startStaticServer();
  try {
    await page.context().addInitScript(benchHelpers);
    await createVault(page, server);
    await seed(workerBridge(page));

    const load: number[] = [];
    const search: number[] = [];
    for (let run = 0; run < RUNS; run++) {
      // A load of the start address: a reload of the searched view at times
      // left the unlocked page in place, and the run waited for ever.
      await page.goto(server.url);
      await page.waitForFunction(() => window.benchLockShownAt !== undefined);
      load.push(await timeUnlock(page));
      await page
        .getByRole('complementary')
        .getByRole('link', { name: /^All tasks/ })
        .click();
      await page.getByLabel('Search all tasks').waitFor();
      search.push(await timeSearch(page));
    }
    report('web.load_20k', load);
    report('web.tasks_search_20k', search);
  } finally {
    await server.stop();
  }
});
