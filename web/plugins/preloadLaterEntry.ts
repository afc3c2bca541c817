// The start page's first script is small and imports the app on the fly; this
// adds modulepreload links for that module and everything it imports, so
// they download while the first script runs instead of after it.
import type { Plugin } from 'vite';
import type { OutputBundle, OutputChunk } from 'rolldown';

function chunkOf(bundle: OutputBundle, source: string): OutputChunk | undefined {
  return Object.values(bundle).find(
    (file): file is OutputChunk => file.type === 'chunk' && (file.facadeModuleId ?? '').endsWith(source),
  );
}

export function preloadLaterEntry(source: string): Plugin {
  return {
    name: 'quorbit-preload-later-entry',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(_html, { bundle, chunk: first }) {
        const later = bundle && chunkOf(bundle, source);
        if (!bundle || !later) throw new Error(`preloadLaterEntry: no chunk for ${source}`);
        const files = new Set<string>();
        const visit = (fileName: string) => {
          if (files.has(fileName) || fileName === first?.fileName) return;
          files.add(fileName);
          const file = bundle[fileName];
          if (file?.type === 'chunk') file.imports.forEach(visit);
        };
        visit(later.fileName);
        return [...files].map((fileName) => ({
          tag: 'link',
          attrs: { rel: 'modulepreload', crossorigin: true, href: `/${fileName}` },
          injectTo: 'head' as const,
        }));
      },
    },
  };
}
