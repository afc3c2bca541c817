// The WebAssembly core answers its bridge under Node: the session's status,
// a password set (PBKDF2 and the sealed data key), a task added and read back
// (SQLite, AES-GCM, the search fold and collation through Intl), locked and
// unlocked again.
import assert from 'node:assert/strict';
import { startNodeCore } from './nodeCore';

const core = await startNodeCore(process.argv[2]);
let id = 0;
const result = async (method: string, params: object = {}) => {
  const answer = (await core.call({ id: ++id, method, params })) as {
    result?: Record<string, unknown>;
    error?: unknown;
  };
  assert.ok(answer.result, `${method} failed: ${JSON.stringify(answer.error)}`);
  process.stdout.write(`${method}: ${JSON.stringify(answer.result).slice(0, 160)}\n`);
  return answer.result;
};

assert.equal((await result('session.status')).status, 'setup');
assert.equal((await result('session.setup', { password: 'correct horse' })).status, 'unlocked');
const added = await result('tasks.quickAdd', { title: 'Café order' });
const found = await result('tasks.view', { view: 'all', q: 'CAFE' });
assert.match(JSON.stringify(found), new RegExp(String(added.id)));
assert.doesNotMatch(
  JSON.stringify(await result('tasks.view', { view: 'all', q: 'tea' })),
  new RegExp(String(added.id)),
);
// Unlocking takes the key WebCrypto derived ahead; a wrong password still fails.
await result('session.lock');
const wrong = (await core.call({ id: ++id, method: 'session.unlock', params: { password: 'wrong horse' } })) as {
  error?: { name?: string };
};
assert.equal(wrong.error?.name, 'WrongPasswordError');
assert.equal((await result('session.unlock', { password: 'correct horse' })).status, 'unlocked');
assert.match(JSON.stringify(await result('tasks.view', { view: 'all' })), new RegExp(String(added.id)));
process.exit(0);
