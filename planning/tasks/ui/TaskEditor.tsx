// The task editor dialog. The form is kept as typed; the core checks it
// (messages, the repeat line, the time in the user's format) and turns it
// into a task on save.
import { useEffect, useRef, useState, type FormEvent } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Plus, Trash2 } from 'lucide-react';
import { call } from '@web/bridge';
import type { TasksCheckForm as FormCheck, TasksEditor as EditorData } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { BusyButton } from '@web/ui/BusyButton';
import { DateField } from '@web/ui/DateField';
import { Dialog } from '@web/ui/Dialog';
import { Field } from '@web/ui/Field';
import { useNotices } from '@web/ui/Notices';
import { TagInput } from '@web/ui/TagInput';
import { errorField, errorMessage } from '@web/ui/errorMessage';
import { TASK_TABLES } from './tasksApi';
import type { EditorTarget } from './TasksContext';

interface SubtaskForm {
  id?: string;
  title: string;
  done: boolean;
}

interface TaskForm {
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

// [value, label] pairs of a select.
type Choices = [value: string, label: string][];

const REPEATS: Choices = [
  ['never', 'Never'],
  ['daily', 'Every day'],
  ['weekly', 'Every week'],
  ['monthly', 'Every month'],
  ['yearly', 'Every year'],
  ['custom', 'Custom…'],
];
const UNITS: Choices = [
  ['daily', 'day(s)'],
  ['weekly', 'week(s)'],
  ['monthly', 'month(s)'],
  ['yearly', 'year(s)'],
];
const ENDS: Choices = [
  ['never', 'Never'],
  ['onDate', 'On a date'],
  ['afterCount', 'After a number of times'],
];
const PRIORITIES: Choices = [
  ['none', 'None'],
  ['low', 'Low'],
  ['medium', 'Medium'],
  ['high', 'High'],
];

interface Props {
  target: EditorTarget;
  onClose: () => void;
  onDelete: (taskId: string) => void;
}

export function TaskEditor({ target, onClose, onDelete }: Props) {
  const editor = useQuery({ ...bridgeQuery('tasks.editor', target, TASK_TABLES), staleTime: 0 });
  const data = editor.data;
  if (!data) return null;
  return <EditorForm key={data.taskId ?? 'new'} data={data} onClose={onClose} onDelete={onDelete} />;
}

function EditorForm({ data, onClose, onDelete }: { data: EditorData; onClose: () => void; onDelete: (id: string) => void }) {
  const notices = useNotices();
  const [form, setForm] = useState<TaskForm>(data.form);
  const [check, setCheck] = useState<FormCheck | null>(null);
  const [submitted, setSubmitted] = useState(false);
  const [saveError, setSaveError] = useState<{ field: string; message: string } | null>(null);
  const [saving, setSaving] = useState(false);
  const checkSeq = useRef(0);

  useEffect(() => {
    const seq = ++checkSeq.current;
    call<FormCheck>('tasks.checkForm', { form })
      .then((result) => {
        if (seq === checkSeq.current) setCheck(result);
      })
      .catch(() => undefined);
  }, [form]);

  const set = <K extends keyof TaskForm>(key: K, value: TaskForm[K]) => {
    setSaveError(null);
    setForm((current) => ({ ...current, [key]: value }));
  };
  const error = (field: string) =>
    (saveError?.field === field ? saveError.message : undefined) ?? (submitted ? check?.errors[field] : undefined);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    setSubmitted(true);
    setSaving(true);
    try {
      const result = await call<{ notice: string }>('tasks.saveForm', { taskId: data.taskId, form });
      notices.success(result.notice);
      onClose();
    } catch (failure) {
      const field = errorField(failure);
      if (field) setSaveError({ field, message: errorMessage(failure, 'Could not save the task.') });
      else notices.failure(failure, 'Could not save the task.');
    } finally {
      setSaving(false);
    }
  };

  const repeating = form.repeat !== 'never';
  const done = form.subtasks.filter((s) => s.done).length;
  const addSubtask = () => {
    const title = form.newSubtask.trim();
    if (!title) return;
    setForm((current) => ({ ...current, subtasks: [...current.subtasks, { title, done: false }], newSubtask: '' }));
  };

  return (
    <Dialog open title={data.title} onClose={onClose} dismissible={!saving}>
      <form className="task-editor" onSubmit={(e) => void submit(e)} noValidate>
        <Field label="Title" error={error('title')}>
          {(props) => (
            <input
              {...props}
              data-autofocus
              className="input"
              placeholder="What do you need to do?"
              value={form.title}
              onChange={(e) => set('title', e.target.value)}
            />
          )}
        </Field>
        <Field label="Notes" error={error('notes')}>
          {(props) => (
            <textarea
              {...props}
              className="input"
              rows={3}
              placeholder="Optional details"
              value={form.notes}
              onChange={(e) => set('notes', e.target.value)}
            />
          )}
        </Field>
        <div className="task-editor-pair">
          <Field label="List">
            {(props) => (
              <select {...props} className="input" value={form.listId} onChange={(e) => set('listId', e.target.value)}>
                {data.lists.map((list) => (
                  <option key={list.id} value={list.id}>
                    {list.color ? `● ${list.name}` : list.name}
                  </option>
                ))}
              </select>
            )}
          </Field>
          <ChoiceField label="Priority" choices={PRIORITIES} value={form.priority} onChange={(value) => set('priority', value)} />
        </div>
        <div className="task-editor-pair">
          <Field label="Due date" error={error('dueDate')}>
            {(props) => (
              <DateField
                id={props.id}
                value={form.dueDate}
                placeholder="No due date"
                onChange={(date) => {
                  setSaveError(null);
                  setForm((current) => ({ ...current, dueDate: date, time: date ? current.time : '' }));
                }}
              />
            )}
          </Field>
          <Field label="Time" error={error('time')}>
            {(props) => (
              <input
                {...props}
                className="input"
                placeholder={data.timePlaceholder}
                disabled={!form.dueDate}
                value={form.time}
                onChange={(e) => set('time', e.target.value)}
                onBlur={async () => {
                  // Ask the core now: the form check may still describe older text.
                  const typed = form.time;
                  if (!typed.trim()) return;
                  const parsed = await call<{ text: string | null }>('format.parseTime', { text: typed }).catch(
                    () => ({ text: null }),
                  );
                  if (parsed.text) {
                    const text = parsed.text;
                    setForm((current) => (current.time === typed ? { ...current, time: text } : current));
                  } else setSubmitted(true);
                }}
              />
            )}
          </Field>
        </div>
        <ChoiceField label="Repeat" choices={REPEATS} value={form.repeat} onChange={(value) => set('repeat', value)} />
        {form.repeat === 'custom' && (
          <div className="task-editor-custom">
            <div className="task-editor-pair">
              <Field label="Every" error={error('interval')}>
                {(props) => (
                  <input
                    {...props}
                    className="input"
                    inputMode="numeric"
                    value={form.interval}
                    onChange={(e) => set('interval', e.target.value)}
                  />
                )}
              </Field>
              <ChoiceField label="Unit" choices={UNITS} value={form.unit} onChange={(value) => set('unit', value)} />
            </div>
            {form.unit === 'weekly' && (
              <div className="weekday-picker" role="group" aria-label="Days of the week">
                {data.weekdays.map((day) => {
                  const on = form.weekdays.includes(day.value);
                  return (
                    <button
                      key={day.value}
                      type="button"
                      className={`weekday${on ? ' weekday-on' : ''}`}
                      aria-pressed={on}
                      onClick={() =>
                        set('weekdays', on ? form.weekdays.filter((d) => d !== day.value) : [...form.weekdays, day.value])
                      }
                    >
                      {day.label}
                    </button>
                  );
                })}
              </div>
            )}
          </div>
        )}
        {repeating && (
          <>
            <ChoiceField label="Ends" choices={ENDS} value={form.endType} onChange={(value) => set('endType', value)} />
            {form.endType === 'onDate' && (
              <Field label="End date" error={error('endDate')}>
                {(props) => (
                  <DateField id={props.id} value={form.endDate} clearable={false} placeholder="Pick a date" onChange={(d) => set('endDate', d)} />
                )}
              </Field>
            )}
            {form.endType === 'afterCount' && (
              <Field label="Number of times" error={error('endCount')}>
                {(props) => (
                  <input
                    {...props}
                    className="input"
                    inputMode="numeric"
                    value={form.endCount}
                    onChange={(e) => set('endCount', e.target.value)}
                  />
                )}
              </Field>
            )}
            {check?.valid && check.recurrenceLine && <p className="task-editor-repeat-line">{check.recurrenceLine}</p>}
          </>
        )}
        <Field label="Tags" error={error('tags')}>
          {(props) => <TagInput {...props} value={form.tags} onChange={(tags) => set('tags', tags)} suggestions={data.tagSuggestions} />}
        </Field>
        <fieldset className="task-editor-subtasks">
          <legend>
            Subtasks ({done}/{form.subtasks.length})
          </legend>
          {form.subtasks.map((subtask, index) => (
            <div key={subtask.id ?? `new-${index}`} className="subtask-edit-row">
              <input
                type="checkbox"
                checked={subtask.done}
                aria-label={`Done: ${subtask.title || `subtask ${index + 1}`}`}
                onChange={() =>
                  set('subtasks', form.subtasks.map((s, i) => (i === index ? { ...s, done: !s.done } : s)))
                }
              />
              <input
                className="input"
                aria-label={`Subtask ${index + 1}`}
                value={subtask.title}
                onChange={(e) => set('subtasks', form.subtasks.map((s, i) => (i === index ? { ...s, title: e.target.value } : s)))}
              />
              <button
                type="button"
                className="icon-button"
                aria-label={`Remove subtask ${subtask.title}`}
                onClick={() => set('subtasks', form.subtasks.filter((_, i) => i !== index))}
              >
                <Trash2 size={16} aria-hidden="true" />
              </button>
            </div>
          ))}
          <div className="subtask-edit-row">
            <input
              className="input"
              aria-label="Add a subtask"
              placeholder="Add a subtask"
              value={form.newSubtask}
              onChange={(e) => set('newSubtask', e.target.value)}
              onKeyDown={(e) => {
                if (e.key === 'Enter') {
                  e.preventDefault();
                  addSubtask();
                }
              }}
            />
            <button type="button" className="icon-button" aria-label="Add subtask" onClick={addSubtask}>
              <Plus size={16} aria-hidden="true" />
            </button>
          </div>
          {error('subtasks') && <p className="field-error">{error('subtasks')}</p>}
        </fieldset>
        <div className="dialog-actions">
          {data.taskId && (
            <button type="button" className="button button-plain task-editor-delete" disabled={saving} onClick={() => onDelete(data.taskId!)}>
              Delete
            </button>
          )}
          <button type="button" className="button button-secondary" disabled={saving} onClick={onClose}>
            Cancel
          </button>
          <BusyButton type="submit" busy={saving} busyLabel="Saving">
            {data.submitLabel}
          </BusyButton>
        </div>
      </form>
    </Dialog>
  );
}

function ChoiceField({
  label,
  choices,
  value,
  onChange,
}: {
  label: string;
  choices: Choices;
  value: string;
  onChange: (value: string) => void;
}) {
  return (
    <Field label={label}>
      {(props) => (
        <select {...props} className="input" value={value} onChange={(e) => onChange(e.target.value)}>
          {choices.map(([choice, text]) => (
            <option key={choice} value={choice}>
              {text}
            </option>
          ))}
        </select>
      )}
    </Field>
  );
}
