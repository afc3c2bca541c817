// Writes dist/sw.js after the build: the cache name carries a hash of every
// output file, and the cached list is the output itself ("./" for the start
// page, every other file except the start page and the worker).
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import type { Plugin } from 'vite';

function listFiles(dir: string): string[] {
  return readdirSync(dir)
    .flatMap((name) => {
      const full = join(dir, name);
      return statSync(full).isDirectory() ? listFiles(full) : [full];
    })
    .sort();
}

export function offlineWorker(templatePath: string): Plugin {
  let outDir = '';
  return {
    name: 'quorbit-offline-worker',
    apply: 'build',
    configResolved(config) {
      outDir = config.build.outDir;
    },
    closeBundle() {
      const files = listFiles(outDir)
        .map((full) => ({ full, path: '/' + relative(outDir, full).split(sep).join('/') }))
        .filter((f) => f.path !== '/sw.js');
      const hash = createHash('sha256');
      for (const f of files) hash.update(f.path).update('\0').update(readFileSync(f.full));
      const cacheName = 'quorbit-' + hash.digest('hex').slice(0, 12);
      const cached = ['./', ...files.map((f) => f.path).filter((p) => p !== '/index.html')];
      const worker = readFileSync(templatePath, 'utf8')
        .replace('__CACHE_NAME__', JSON.stringify(cacheName))
        .replace('__CACHED_FILES__', JSON.stringify(cached, null, 2));
      writeFileSync(join(outDir, 'sw.js'), worker);
    },
  };
}
