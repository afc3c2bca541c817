// The actions on templates and runs that several screens offer: start,
// duplicate and the deletions with their confirmation and Undo. Render
// `dialog` once where the actions are used.
import { useNavigate } from 'react-router';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { startChecklist } from './checklistsApi';

export function useChecklistActions() {
  const navigate = useNavigate();
  const notices = useNotices();
  const confirmation = useDeleteConfirmation();
  const deleteWithUndo = useUndoableDelete();

  const actions = {
    async start(templateId: string) {
      try {
        navigate(await startChecklist(templateId));
      } catch (error) {
        notices.failure(error, 'Could not start the checklist.');
      }
    },
    async duplicate(templateId: string, open: boolean) {
      try {
        const copy = await call('checklists.duplicateTemplate', { id: templateId });
        notices.success(copy.notice);
        if (open) navigate(copy.to);
      } catch (error) {
        notices.failure(error, 'Could not duplicate the template.');
      }
    },
    /** `leaveTo`: where to go once deleted (the page of the deleted thing is open). */
    deleteTemplate(templateId: string, leaveTo?: string) {
      void confirmation.ask(
        () => call('checklists.deleteConfirmation', { templateId }),
        async () => {
          await deleteWithUndo(
            () => call('checklists.deleteTemplate', { id: templateId }),
            (removed) => call('checklists.restoreTemplate', { template: removed.removed }),
            'Template restored',
          );
          if (leaveTo) navigate(leaveTo);
        },
        'Could not delete the template.',
      );
    },
    deleteRun(runId: string, leaveTo?: string) {
      void confirmation.ask(
        () => call('checklists.deleteConfirmation', { runId }),
        async () => {
          await deleteWithUndo(
            () => call('checklists.deleteRun', { id: runId }),
            (removed) => call('checklists.restoreRun', { run: removed.removed }),
            'Checklist restored',
          );
          if (leaveTo) navigate(leaveTo);
        },
        'Could not delete the checklist.',
      );
    },
  };
  return { actions, dialog: confirmation.dialog };
}

export type ChecklistActions = ReturnType<typeof useChecklistActions>['actions'];
