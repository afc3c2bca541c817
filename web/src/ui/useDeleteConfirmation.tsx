// A deletion that asks first. The core words the question; the dialog runs
// the deletion (usually through useUndoableDelete) and shows its failure as
// `failureText` when it has no sentence of its own.
//   const confirmation = useDeleteConfirmation();
//   confirmation.ask(() => call('tasks.deleteConfirmation', { ids }), () => deleteWithUndo(…), 'Could not delete the task.');
//   return <>{screen}{confirmation.dialog}</>;
import { useCallback, useState } from 'react';
import { ConfirmDialog } from './ConfirmDialog';
import { useNotices } from './Notices';

/** The core's wording of the question: "Delete this task?" and what goes. */
export interface DeleteQuestion {
  title: string;
  text: string;
  /** The confirm button's label ("Delete" when left out). */
  confirm?: string;
}

interface Asked extends DeleteQuestion {
  run: () => Promise<unknown>;
  failureText: string;
}

export function useDeleteConfirmation() {
  const notices = useNotices();
  const [asked, setAsked] = useState<Asked | null>(null);
  const ask = useCallback(
    async (question: () => Promise<DeleteQuestion>, run: () => Promise<unknown>, failureText: string) => {
      try {
        setAsked({ ...(await question()), run, failureText });
      } catch (error) {
        notices.failure(error, failureText);
      }
    },
    [notices],
  );
  const dialog = (
    <ConfirmDialog
      open={asked !== null}
      title={asked?.title ?? ''}
      text={asked?.text ?? ''}
      confirmLabel={asked?.confirm}
      failureText={asked?.failureText}
      busyLabel="Deleting"
      onConfirm={() => asked?.run()}
      onClose={() => setAsked(null)}
    />
  );
  return { ask, dialog };
}
