import { defineConfig } from '@playwright/test';
import { availableParallelism } from 'node:os';

// Debian's Chromium, never a downloaded browser. The networking flags keep it
// from reaching for the internet, which this machine does not have.
export default defineConfig({
  testDir: './tests',
  timeout: 60_000,
  expect: { timeout: 10_000 },
  fullyParallel: true,
  // Each worker drives a browser and a core of its own: about half the cores,
  // and never fewer than two.
  workers: Math.max(2, Math.floor(availableParallelism() / 2)),
  // CI's machine is slower and shared: one retry keeps a timing slip from
  // failing the run, and the report still names the test as flaky.
  retries: process.env.CI ? 1 : 0,
  forbidOnly: true,
  reporter: [['list']],
  outputDir: '../build/e2e-results',
  use: {
    browserName: 'chromium',
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--headless',
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
    trace: 'off',
  },
});
