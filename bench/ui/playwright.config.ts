// Browser figures for `make bench`: the same Chromium and serve mode as the
// browser tests, one worker so the figures do not compete for the cores.
import { defineConfig } from '@playwright/test';
import e2e from '../../e2e/playwright.config';

export default defineConfig({
  ...e2e,
  testDir: '.',
  testMatch: '*.bench.ts',
  timeout: 600_000,
  fullyParallel: false,
  workers: 1,
  reporter: [['line']],
  outputDir: '../../build/bench-results',
});
