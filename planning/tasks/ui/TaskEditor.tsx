// The task editor dialog. The form is kept as typed; the core checks it
// (messages, the repeat line, the time in the user's format), gives its
// choice lists, and turns it into a task on save.
import { call } from '@web/bridge';
import type { TasksCheckForm as FormCheck, TasksEditor as EditorData } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TagInput } from '@web/ui/TagInput';
import { TextField } from '@web/ui/TextField';
import { useCoreForm, type CoreForm } from '@web/ui/useCoreForm';
import { TASK_TABLES } from './tasksApi';
import type { EditorTarget } from './TasksContext';
import { RepeatFields } from './RepeatFields';
import { SubtaskFields } from './SubtaskFields';
import { useEditor } from '@web/ui/useEditor';

export interface SubtaskForm {
  id?: string;
  title: string;
  done: boolean;
}

export interface TaskForm {
  title: string;
  notes: string;
  listId: string;
  priority: string;
  tags: string[];
  dueDate: string;
  time: string;
  repeat: string;
  interval: string;
  unit: string;
  weekdays: number[];
  endType: string;
  endDate: string;
  endCount: string;
  subtasks: SubtaskForm[];
  newSubtask: string;
}

export type { EditorData, FormCheck };

export type TaskFormState = CoreForm<TaskForm, FormCheck>;

interface Props {
  target: EditorTarget;
  onClose: () => void;
  onDelete: (taskId: string) => void;
}

export function TaskEditor({ target, onClose, onDelete }: Props) {
  const data = useEditor(bridgeQuery('tasks.editor', target, TASK_TABLES), onClose);
  if (!data) return null;
  return <EditorForm key={data.taskId ?? 'new'} data={data} onClose={onClose} onDelete={onDelete} />;
}

function EditorForm({
  data,
  onClose,
  onDelete,
}: {
  data: EditorData;
  onClose: () => void;
  onDelete: (id: string) => void;
}) {
  const notices = useNotices();
  const editor = useCoreForm(
    data.form,
    (form) => call('tasks.checkForm', { taskId: data.taskId, form }),
    async (form) => {
      const result = await call('tasks.saveForm', { taskId: data.taskId, form });
      notices.success(result.notice);
      onClose();
    },
    'Could not save the task.',
  );
  const { form, set, error } = editor;
  const lists = data.lists.map((list) => ({ value: list.id, label: list.name, color: list.color || undefined }));

  // Ask the core now: the form check may still describe older text.
  const tidyTime = async () => {
    const typed = form.time;
    if (!typed.trim()) return;
    const parsed = await call('format.parseTime', { text: typed }).catch(() => ({ text: null }));
    const text = parsed.text;
    if (text) editor.update((current) => (current.time === typed ? { ...current, time: text } : current));
    else editor.showErrors();
  };

  const deleteButton = data.taskId && (
    <button
      type="button"
      className="button button-plain task-editor-delete"
      disabled={editor.busy}
      onClick={() => onDelete(data.taskId!)}
    >
      Delete
    </button>
  );

  return (
    <FormDialog editor={data} form={editor} onClose={onClose} actions={deleteButton} className="task-editor">
      <TextField
        label="Title"
        autoFocus
        placeholder="What do you need to do?"
        value={form.title}
        onChange={(value) => set('title', value)}
        error={error('title')}
      />
      <TextField
        label="Notes"
        rows={3}
        placeholder="Optional details"
        value={form.notes}
        onChange={(value) => set('notes', value)}
        error={error('notes')}
      />
      <div className="task-editor-pair">
        <ChoiceField label="List" choices={lists} value={form.listId} onChange={(value) => set('listId', value)} />
        <ChoiceField
          label="Priority"
          choices={data.choices.priority}
          value={form.priority}
          onChange={(value) => set('priority', value)}
        />
      </div>
      <div className="task-editor-pair">
        <Field label="Due date" error={error('dueDate')}>
          {(props) => (
            <DateField
              id={props.id}
              value={form.dueDate}
              placeholder="No due date"
              onChange={(date) =>
                editor.update((current) => ({ ...current, dueDate: date, time: date ? current.time : '' }))
              }
            />
          )}
        </Field>
        <TextField
          label="Time"
          placeholder={data.timePlaceholder}
          disabled={!form.dueDate}
          value={form.time}
          onChange={(value) => set('time', value)}
          onBlur={() => void tidyTime()}
          error={error('time')}
        />
      </div>
      <RepeatFields editor={editor} choices={data.choices} weekdays={data.weekdays} />
      <Field label="Tags" error={error('tags')}>
        {(props) => (
          <TagInput
            {...props}
            value={form.tags}
            onChange={(tags) => set('tags', tags)}
            suggestions={data.tagSuggestions}
          />
        )}
      </Field>
      <SubtaskFields editor={editor} />
    </FormDialog>
  );
}
