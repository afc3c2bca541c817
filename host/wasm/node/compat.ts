// One data folder, both builds: the WebAssembly core writes a database, the
// native `quorbit serve` opens it and adds to it, and the WebAssembly core
// reads both records back. Rows, envelopes and the key vault must agree.
//   host/wasm/node/run compat.ts <quorbit-core.mjs> <native quorbit binary>
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startServe } from '../../../e2e/support/quorbit';
import { startNodeCore, type NodeCore } from './nodeCore';

const [coreFile, nativeBinary] = process.argv.slice(2);

const PASSWORD = 'correct horse battery';
const dataDir = mkdtempSync(join(tmpdir(), 'quorbit-compat-'));

let id = 0;
async function result(core: NodeCore, method: string, params: object = {}) {
  const answer = (await core.call({ id: ++id, method, params })) as { result?: unknown; error?: unknown };
  assert.ok(answer.result, `${method} failed in the WebAssembly core: ${JSON.stringify(answer.error)}`);
  return answer.result;
}
const titles = (view: unknown) => [...JSON.stringify(view).matchAll(/"title":"([^"]*)"/g)].map((m) => m[1]);

try {
  const browser = await startNodeCore(coreFile, dataDir);
  await result(browser, 'session.setup', { password: PASSWORD });
  await result(browser, 'tasks.quickAdd', { title: 'Written by the web build' });
  await result(browser, 'session.lock');

  const native = await startServe({ binary: nativeBinary, dataDir });
  await native.call('session.unlock', { password: PASSWORD });
  assert.ok(titles(await native.call('tasks.view', { view: 'all' })).includes('Written by the web build'));
  await native.call('tasks.quickAdd', { title: 'Written by the desktop build' });
  await native.call('session.lock');
  await native.stop();

  const again = await startNodeCore(coreFile, dataDir);
  await result(again, 'session.unlock', { password: PASSWORD });
  const seen = titles(await result(again, 'tasks.view', { view: 'all' }));
  assert.ok(seen.includes('Written by the web build'), `the web build lost its own task: ${seen.join(', ')}`);
  assert.ok(
    seen.includes('Written by the desktop build'),
    `the web build misses the desktop's task: ${seen.join(', ')}`,
  );
  process.stdout.write('one database, both builds: ok\n');
} finally {
  rmSync(dataDir, { recursive: true, force: true });
}
process.exit(0);
