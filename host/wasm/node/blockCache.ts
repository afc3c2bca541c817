// The browser's block cache against a plain file: a seeded run of reads,
// writes, growth and truncation over tiny blocks (so reads and writes span
// blocks and blocks are dropped) must read what the plain file reads, and
// leave the file underneath byte for byte the same.
//   host/wasm/node/run blockCache.ts <quorbit-core.mjs>
import assert from 'node:assert/strict';
import { blockCached } from '../../../web/src/core/blockCache';
import { MemoryFile } from '../../../web/src/core/storage';

let state = 12345;
const next = (n: number) => {
  state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
  return state % n;
};
const bytes = (n: number) => Uint8Array.from({ length: n }, () => next(256));
const contents = (file: MemoryFile) => {
  const all = new Uint8Array(file.size());
  file.read(all, 0);
  return all;
};

const reference = new MemoryFile();
const underneath = new MemoryFile();
underneath.write(bytes(100), 0);
reference.write(contents(underneath), 0);
const cached = blockCached(underneath, 16, 3);

for (let step = 0; step < 20_000; step++) {
  const what = next(10);
  const at = next(reference.size() + 40);
  if (what < 5) {
    const into = new Uint8Array(next(70));
    const expected = new Uint8Array(into.length);
    assert.equal(cached.read(into, at), reference.read(expected, at), `read count at step ${step}`);
    assert.deepEqual(into, expected, `read bytes at step ${step}`);
  } else if (what < 9) {
    const data = bytes(next(50));
    assert.equal(cached.write(data, at), reference.write(data, at));
  } else {
    const size = next(reference.size() + 1);
    cached.truncate(size);
    reference.truncate(size);
  }
  assert.equal(cached.size(), reference.size(), `size at step ${step}`);
}
assert.deepEqual(contents(underneath), contents(reference), 'the file underneath');
process.stdout.write('block cache: ok\n');
