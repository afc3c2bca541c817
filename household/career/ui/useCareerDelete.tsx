// Deleting a career record after asking, with Undo bringing back the record,
// its files and its reminder task. The returned `dialog` (the question) must
// be rendered.
import { useMemo } from 'react';
import { call } from '@web/bridge';
import { useDeleteConfirmation } from '@web/ui/useDeleteConfirmation';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';

export interface CareerDeletes {
  application(id: string, after?: () => void): void;
  activity(id: string, after?: () => void): void;
  course(id: string, after?: () => void): void;
}

export function useCareerDelete() {
  const deleteWithUndo = useUndoableDelete();
  const { ask, dialog } = useDeleteConfirmation();
  const deletes = useMemo<CareerDeletes>(() => {
    const restore = (removed: { removed: { shelf: string } }, restored: string) =>
      call('career.restore', { removed: removed.removed, restored });
    return {
      application: (id, after) =>
        void ask(
          () => call('career.deleteApplicationConfirmation', { id }),
          async () => {
            await deleteWithUndo(
              () => call('career.deleteApplication', { id }),
              (removed) => restore(removed, 'Application restored'),
              'Application restored',
            );
            after?.();
          },
          'Could not delete the application.',
        ),
      activity: (id, after) =>
        void ask(
          () => call('career.deleteActivityConfirmation', { id }),
          async () => {
            await deleteWithUndo(
              () => call('career.deleteActivity', { id }),
              (removed) => restore(removed, 'Restored'),
            );
            after?.();
          },
          'Could not delete the activity.',
        ),
      course: (id, after) =>
        void ask(
          () => call('career.deleteCourseConfirmation', { id }),
          async () => {
            await deleteWithUndo(
              () => call('career.deleteCourse', { id }),
              (removed) => restore(removed, 'Restored'),
            );
            after?.();
          },
          'Could not delete.',
        ),
    };
  }, [ask, deleteWithUndo]);
  return { deletes, dialog };
}
