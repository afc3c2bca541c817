// The real desktop window under Xvfb: `quorbit --self-test` opens it, checks it
// from the inside and reports what it found.
import { execFile } from 'node:child_process';
import { existsSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { test, expect } from '@playwright/test';
import { freshDataDir, quorbitBinary } from '../support/quorbit';

const run = promisify(execFile);

test('the desktop window opens, keeps its minimum size and talks to the core', async ({}, testInfo) => {
  const dataDir = freshDataDir();
  const screenshot = join(dataDir, 'window.png');
  try {
    const { stdout } = await run(
      'xvfb-run',
      [
        '-a',
        '-s',
        '-screen 0 1600x1000x24',
        quorbitBinary,
        '--self-test',
        '--data-dir',
        dataDir,
        '--screenshot',
        screenshot,
      ],
      { timeout: 90_000 },
    );
    const report = JSON.parse(stdout.trim().split('\n').pop()!);
    if (existsSync(screenshot)) await testInfo.attach('window', { path: screenshot, contentType: 'image/png' });

    expect(report.title).toBe('Quorbit');
    expect(report.window).toEqual({ width: 1280, height: 840 });
    expect(report.shrunk).toEqual({ width: 380, height: 560 });

    const info = { id: 1, result: { name: 'Quorbit', version: '0.1.0' } };
    for (const page of [report.start, report.reload]) {
      expect(page.title).toBe('Quorbit');
      expect(page.shown).toBe('Quorbit 0.1.0');
      expect(page.answer).toEqual(info);
      expect(page.failure.error).toEqual({ name: 'UnknownMethod', message: 'Unknown operation: no.suchMethod.' });
      expect(page.storage).toBe(true);
      expect(page.evalBlocked).toBe(true);
    }
    expect(report.start.path).toBe('/');
    expect(report.reload.path).toBe('/settings');
    expect(report.events).toEqual([{ event: 'changed', tables: ['selfTest'] }]);
    // The page's file requests, each dialog answered with a path by the self-test.
    expect(report.files).toEqual({
      text: { saved: true },
      blob: { saved: true },
      opened: { id: expect.stringMatching(/^file-\d+$/), name: 'backup.json' },
      refused: { error: 'Could not save the file there. Choose another folder.' },
      written: { 'backup.json': '{"title":"Café"}', 'invoice.pdf': '%PDF-1.4' },
      taken: '{"title":"Café"}',
    });
    expect(existsSync(join(dataDir, 'webview'))).toBe(true);
  } finally {
    rmSync(dataDir, { recursive: true, force: true });
  }
});
