// What the export cards get from the core, and the save step around it: the
// core makes every file, the page only offers it for saving.
import { call, saveFile } from '@web/bridge';
import type { ExportFile } from '@web/generated/views';

export type { ExportFile };

function blobOf(file: ExportFile): Blob {
  const bytes = Uint8Array.from(atob(file.base64), (c) => c.charCodeAt(0));
  return new Blob([bytes], { type: file.type });
}

// Offers the file; false when the person cancelled the save dialog.
export function saveExport(file: ExportFile): Promise<boolean> {
  return saveFile({ name: file.fileName, type: file.type, content: blobOf(file) });
}

// Makes the SQLite file and saves it; a saved one counts as a backup.
// Answers the notice, or null when the save was cancelled.
export async function saveSqlite(): Promise<string | null> {
  const file = await call('exports.sqlite');
  if (!(await saveExport(file))) return null;
  await call('backup.saved');
  return file.notice;
}
