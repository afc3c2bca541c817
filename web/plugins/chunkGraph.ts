// The output chunks a module needs before it runs: its own chunk and every
// chunk that chunk imports statically, transitively.
import type { OutputBundle, OutputChunk } from 'rolldown';

function chunkOf(bundle: OutputBundle, source: string): OutputChunk | undefined {
  return Object.values(bundle).find(
    (file): file is OutputChunk => file.type === 'chunk' && (file.facadeModuleId ?? '').endsWith(source),
  );
}

/** The file names of `source`'s chunk and its static imports, or throws when no chunk holds it. */
export function chunksNeededBy(bundle: OutputBundle, source: string): Set<string> {
  const start = chunkOf(bundle, source);
  if (!start) throw new Error(`no output chunk holds ${source}`);
  const files = new Set<string>();
  const visit = (fileName: string) => {
    if (files.has(fileName)) return;
    files.add(fileName);
    const file = bundle[fileName];
    if (file?.type === 'chunk') file.imports.forEach(visit);
  };
  visit(start.fileName);
  return files;
}
