// The reading goal dialog ("Reading goal {year}"): books to finish, a goal to
// link, and "Remove goal" for an existing one (undoable).
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { MediaCheckReadingGoal, MediaReadingGoalEditor, ReadingGoalForm } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { readingGoalEditorQuery } from './mediaApi';
import { readingGoalDialog } from './mediaDialogs';

export function ReadingGoalDialogHost() {
  const target = readingGoalDialog.use();
  const editor = useQuery({ ...readingGoalEditorQuery(), staleTime: 0, enabled: target !== null });
  if (!target || !editor.data) return null;
  return <ReadingGoalFormDialog data={editor.data} />;
}

function ReadingGoalFormDialog({ data }: { data: MediaReadingGoalEditor }) {
  const notices = useNotices();
  const form = useCoreForm<ReadingGoalForm, MediaCheckReadingGoal>(
    data.form,
    (typed) => call('media.checkReadingGoal', { form: typed }),
    async (typed) => {
      notices.success((await call('media.saveReadingGoal', { form: typed })).notice);
      readingGoalDialog.close();
    },
    'Could not save the reading goal.',
  );
  const remove = async () => {
    try {
      const removed = await call('media.removeReadingGoal', {});
      readingGoalDialog.close();
      notices.undoable(removed.notice, () => call('media.restoreReadingGoal', { goal: removed.removed }), {
        restored: 'Reading goal restored',
      });
    } catch (error) {
      notices.failure(error, 'Could not remove the reading goal.');
    }
  };
  return (
    <FormDialog
      editor={data}
      form={form}
      onClose={readingGoalDialog.close}
      actions={
        data.removeLabel && (
          <button type="button" className="button button-danger" disabled={form.busy} onClick={() => void remove()}>
            {data.removeLabel}
          </button>
        )
      }
    >
      <TextField
        label={data.targetLabel}
        inputMode="numeric"
        value={form.form.target}
        onChange={(value) => form.set('target', value)}
        error={form.error('target')}
      />
      <ChoiceField
        label={data.goalLabel}
        choices={data.goals}
        value={form.form.goalId}
        onChange={(value) => form.set('goalId', value)}
        hint={data.goalHint}
        error={form.error('goalId')}
      />
    </FormDialog>
  );
}
