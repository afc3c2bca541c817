// What the backup screens get from the core, and the file steps around it:
// the core makes and reads the files, the page only saves and picks them.
import { call, openFile, saveFile } from '@web/bridge';
import { ANY_TABLE, bridgeQuery } from '@web/queries';
import type { ImportPreview, UnlockBackupStep } from '@web/generated/views';

export type { ImportPreview, UnlockBackupStep };
export type ImportMode = 'merge' | 'replace';

export const backupPageQuery = () => bridgeQuery('backup.page', {}, [ANY_TABLE]);
export const reminderQuery = () => bridgeQuery('backup.reminder', {}, [ANY_TABLE]);

// Makes the file, offers it for saving, then tells the core it was saved.
// Answers the notice, or null when the person cancelled the save dialog.
export async function makeBackup(password: string | null): Promise<string | null> {
  const made = await call('backup.make', password ? { password } : {});
  if (!(await saveFile({ name: made.fileName, type: 'application/json', content: made.text }))) return null;
  await call('backup.saved');
  return made.notice;
}

const FILE_TYPES = '.json,.sqlite,.sqlite3,.db,application/json';

// Lets the person choose a file and has the core read it; null when they
// cancelled. `reading` runs once a file is chosen (the page turns busy then).
export async function chooseBackupFile(reading: () => void): Promise<ImportPreview | UnlockBackupStep | null> {
  const file = await openFile(FILE_TYPES);
  if (!file) return null;
  reading();
  return call('backup.read', { upload: file.id, name: file.name });
}
