// Marks the scripts the first screen runs (the start script, and the module
// it imports with everything that one needs: React, the query cache, the lock
// screens) for eager compilation. Chromium then compiles every function while
// the file streams in, on a background thread, instead of each one on the
// page's thread the first time React calls it. In a trace on a two-core
// machine the lock screen's first render took about 70 ms instead of 120.
// Engines without compile hints read a comment.
import type { Plugin } from 'vite';
import { chunksNeededBy } from './chunkGraph.ts';

const HINT = '//# allFunctionsCalledOnLoad\n';

export function compileFirstScreen(later: string): Plugin {
  return {
    name: 'quorbit-compile-first-screen',
    apply: 'build',
    // After Vite puts its preload map at the top of the chunks that import lazily.
    generateBundle: {
      order: 'post',
      handler(_options, bundle) {
        const entries = Object.values(bundle).filter((f) => f.type === 'chunk' && f.isEntry);
        for (const fileName of new Set([...entries.map((f) => f.fileName), ...chunksNeededBy(bundle, later)])) {
          const chunk = bundle[fileName];
          if (chunk?.type === 'chunk' && !chunk.code.startsWith(HINT)) chunk.code = HINT + chunk.code;
        }
      },
    },
  };
}
