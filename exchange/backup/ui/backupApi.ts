// What the backup screens get from the core, and the file steps around it:
// the core makes and reads the files, the page only saves and picks them.
import { call, uploadFile } from '@web/bridge';
import { ANY_TABLE, bridgeQuery } from '@web/queries';
import { saveTextFile } from '@web/ui/saveFile';
import type { ImportPreview, UnlockBackupStep } from '@web/generated/views';

export type { ImportPreview, UnlockBackupStep };
export type ImportMode = 'merge' | 'replace';

export const backupPageQuery = () => bridgeQuery('backup.page', {}, [ANY_TABLE]);
export const reminderQuery = () => bridgeQuery('backup.reminder', {}, [ANY_TABLE]);

// Makes the file, offers it for saving, then tells the core it was saved.
export async function makeBackup(password: string | null): Promise<string> {
  const made = await call('backup.make', password ? { password } : {});
  saveTextFile(made.fileName, made.text, 'application/json');
  await call('backup.saved');
  return made.notice;
}

export async function readBackupFile(file: File): Promise<ImportPreview | UnlockBackupStep> {
  const upload = await uploadFile(file);
  return call('backup.read', { upload, name: file.name });
}

export const FILE_TYPES = '.json,.sqlite,.sqlite3,.db,application/json';
