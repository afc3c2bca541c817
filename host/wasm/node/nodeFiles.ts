// The web build's kept files as real files in a folder, so a test can hand a
// database written by the WebAssembly core to the native build and back.
import { existsSync, fstatSync, fsyncSync, ftruncateSync, openSync, readSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { blockCached } from '../../../web/src/core/blockCache';
import { KEPT_NAMES, type StoredFile } from '../../../web/src/core/storage';

function diskFile(path: string): StoredFile {
  const fd = openSync(path, existsSync(path) ? 'r+' : 'w+');
  return {
    read: (into, at) => readSync(fd, into, 0, into.length, at),
    write: (data, at) => writeSync(fd, data, 0, data.length, at),
    truncate: (size) => ftruncateSync(fd, size),
    size: () => fstatSync(fd).size,
    flush: () => fsyncSync(fd),
  };
}

export function filesIn(dir: string): Map<string, StoredFile> {
  // Through the browser's block cache, so every Node test of the core runs over it.
  return new Map(KEPT_NAMES.map((name) => [name, blockCached(diskFile(join(dir, name)))]));
}
