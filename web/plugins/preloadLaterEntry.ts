// The start page's first script is small and imports the app on the fly; this
// adds modulepreload links for that module and everything it imports, so
// they download while the first script runs instead of after it.
import type { Plugin } from 'vite';
import { chunksNeededBy } from './chunkGraph.ts';

export function preloadLaterEntry(source: string): Plugin {
  return {
    name: 'quorbit-preload-later-entry',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(_html, { bundle, chunk: first }) {
        if (!bundle) throw new Error(`preloadLaterEntry: no bundle for ${source}`);
        const files = [...chunksNeededBy(bundle, source)].filter((fileName) => fileName !== first?.fileName);
        return files.map((fileName) => ({
          tag: 'link',
          attrs: { rel: 'modulepreload', crossorigin: true, href: `/${fileName}` },
          injectTo: 'head' as const,
        }));
      },
    },
  };
}
