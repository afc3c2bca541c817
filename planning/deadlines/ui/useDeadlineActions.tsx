// What every deadlines screen does with a deadline: Done with Undo, reopen,
// a new linked note (then opened) or task, and delete after asking, with
// Undo. The returned `dialog` (the delete question) must be rendered.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { deadlineDialog } from './deadlineDialog';
import { useStableNavigate } from '@web/ui/useStableNavigate';

export type DeadlineAction = 'edit' | 'reopen' | 'newNote' | 'newTask' | 'delete';

export interface DeadlineActions {
  markDone(id: string): Promise<void>;
  run(action: DeadlineAction, id: string): void;
}

export function useDeadlineActions() {
  const notices = useNotices();
  const navigate = useStableNavigate();
  const deleteWithUndo = useUndoableDelete();
  const { ask, dialog } = useDeleteConfirmation();

  const actions = useMemo<DeadlineActions>(() => {
    const attempt = async (work: () => Promise<void>, failure: string) => {
      try {
        await work();
      } catch (error) {
        notices.failure(error, failure);
      }
    };
    const handlers: Record<DeadlineAction, (id: string) => Promise<void> | void> = {
      edit: (id) => deadlineDialog.open({ deadlineId: id }),
      reopen: (id) =>
        attempt(
          async () => notices.success((await call('deadlines.reopen', { id })).notice),
          'Could not reopen the deadline.',
        ),
      newNote: (id) =>
        attempt(async () => {
          const made = await call('deadlines.newLinkedNote', { id });
          navigate(made.to);
        }, 'Could not create the note.'),
      newTask: (id) =>
        attempt(
          async () => notices.success((await call('deadlines.newLinkedTask', { id })).notice),
          'Could not create the task.',
        ),
      delete: (id) =>
        ask(
          () => call('deadlines.deleteConfirmation', { id }),
          () =>
            deleteWithUndo(
              () => call('deadlines.deleteDeadline', { id }),
              (result) => call('deadlines.restoreDeadline', { deadline: result.removed }),
            ),
          'Could not delete the deadline.',
        ),
    };
    return {
      markDone: (id) =>
        attempt(async () => {
          const done = await call('deadlines.markDone', { id });
          notices.undoable(done.notice, () => call('deadlines.putBack', { deadline: done.before }));
        }, 'Could not mark it as done.'),
      run: (action, id) => void handlers[action](id),
    };
  }, [notices, navigate, deleteWithUndo, ask]);

  return { actions, dialog };
}
