// What the checklists screens get from the core. Every query reads both
// tables (cards show runs of templates) and the settings for formats.
import { call } from '@web/bridge';
import type { ChecklistRepeatForm, ChecklistTemplateValues } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import type { SaveOptions } from '@web/ui/useAutosave';

export const CHECKLIST_TABLES = ['checklistTemplates', 'checklistRuns', 'settings'];

/** The history sends this many more runs at a time. */
export const HISTORY_PAGE = 50;

export const pageQuery = (tab: string, template: string, limit: number) =>
  bridgeQuery('checklists.page', { tab, template, limit }, CHECKLIST_TABLES);
export const dashboardQuery = () => bridgeQuery('checklists.dashboard', {}, CHECKLIST_TABLES);
export const editorQuery = (id: string) => bridgeQuery('checklists.editor', { id }, CHECKLIST_TABLES);
export const runQuery = (id: string) => bridgeQuery('checklists.run', { id }, CHECKLIST_TABLES);
export const repeatEditorQuery = (id: string) => bridgeQuery('checklists.repeatEditor', { id }, CHECKLIST_TABLES);

export const checkRepeat = (form: ChecklistRepeatForm) => call('checklists.checkRepeat', { form });

export const saveTemplate = (id: string, values: ChecklistTemplateValues, options?: SaveOptions) =>
  call('checklists.saveTemplate', { id, values }, options);

export const saveNote = (id: string, note: string, options?: SaveOptions) =>
  call('checklists.setNote', { id, note }, options);

/** Starts a run of the template; answers its route. */
export async function startChecklist(templateId: string): Promise<string> {
  const started = await call('checklists.start', { templateId });
  return started.to;
}

export const TEMPLATES_TAB = '/checklists?tab=templates';
