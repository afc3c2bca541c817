// What the career screens get from the core, and the dialogs any screen (a
// page, the card, the palette) opens. Every view reads the career tables
// and the settings (formats, today).
import { call, saveFile } from '@web/bridge';
import { bridgeQuery } from '@web/queries';
import { dialogTarget } from '@web/ui/dialogTarget';
import { blobOf } from '@web/ui/storedFiles';

export const CAREER_TABLES = [
  'careerApplications',
  'careerFiles',
  'peActivities',
  'courses',
  'careerSettings',
  'settings',
];

export const boardQuery = () => bridgeQuery('career.board', {}, CAREER_TABLES);
export const educationQuery = (period: string) => bridgeQuery('career.education', { period }, CAREER_TABLES);
export const coursesQuery = () => bridgeQuery('career.courses', {}, CAREER_TABLES);
export const dashboardQuery = () => bridgeQuery('career.dashboard', {}, CAREER_TABLES);

/** The application dialog: `id` when editing, else a new one in `stage`. */
export const applicationDialog = dialogTarget<{ id?: string; stage?: string }>();
/** The activity dialog: `id` when editing. */
export const activityDialog = dialogTarget<{ id?: string }>();
export const courseDialog = dialogTarget<{ id?: string }>();
export const targetsDialog = dialogTarget<object>();

/** Offers a career file for saving under its name; always as plain bytes. */
export async function saveCareerFile(fileId: string): Promise<boolean> {
  const file = await call('career.file', { fileId });
  return saveFile({ name: file.name, type: file.type, content: blobOf(file) });
}
