// What the export cards get from the core, and the save step around it: the
// core makes every file and counts every row and event; the page only
// offers a file for saving.
import { call, saveFile } from '@web/bridge';
import { ANY_TABLE, bridgeQuery } from '@web/queries';
import type { CalendarSwitch, CsvExportRow, ExportFile } from '@web/generated/views';

export type { CalendarSwitch, CsvExportRow, ExportFile };

export const exportsPageQuery = () => bridgeQuery('exports.page', {}, [ANY_TABLE]);
export const calendarCountQuery = (switches: string[]) =>
  bridgeQuery('exports.calendarCount', { switches }, [ANY_TABLE]);

function blobOf(file: ExportFile): Blob {
  const bytes = Uint8Array.from(atob(file.base64), (c) => c.charCodeAt(0));
  return new Blob([bytes], { type: file.type });
}

// Offers the file; its notice, or null when the person cancelled the save.
async function saved(file: ExportFile): Promise<string | null> {
  const done = await saveFile({ name: file.fileName, type: file.type, content: blobOf(file) });
  return done ? file.notice : null;
}

// A saved SQLite file counts as a backup.
export async function saveSqlite(): Promise<string | null> {
  const notice = await saved(await call('exports.sqlite'));
  if (notice !== null) await call('backup.saved');
  return notice;
}

export async function saveCsv(key: string): Promise<string | null> {
  return saved(await call('exports.csv', { key }));
}

export async function saveCalendar(switches: string[]): Promise<string | null> {
  return saved(await call('exports.calendar', { switches }));
}
