// `quorbit`: a serve-mode instance with test hooks on a fresh data folder,
// started for each test and stopped after it.
import { test as base, expect, type FileChooser, type Locator } from '@playwright/test';
import { startServe, type ServeInstance } from './quorbit';

export const test = base.extend<{ quorbit: ServeInstance }>({
  quorbit: async ({}, use) => {
    const instance = await startServe({ testHooks: true });
    await use(instance);
    await instance.stop();
  },
});

export { expect };

/** Moves the core's clock forward (needs --test-hooks, which the fixture sets). */
export function advanceClock(quorbit: ServeInstance, ms: number): Promise<{ nowMs: number }> {
  return quorbit.call('test.advanceClock', { ms });
}

/** Clicks a button that opens the file chooser and picks `files`, as a person would. */
export async function chooseFiles(button: Locator, files: Parameters<FileChooser['setFiles']>[0]): Promise<void> {
  const chooser = button.page().waitForEvent('filechooser');
  await button.click();
  await (await chooser).setFiles(files);
}
