// The subtasks of the task editor: tick, rename or remove each, and add one
// with Enter or the + button (text left in the add line is saved too).
import { Plus, Trash2 } from 'lucide-react';
import type { SubtaskForm, TaskFormState } from './TaskEditor';

export function SubtaskFields({ editor }: { editor: TaskFormState }) {
  const { form, set, update, error } = editor;
  const done = form.subtasks.filter((s) => s.done).length;
  const change = (index: number, subtask: Partial<SubtaskForm>) =>
    set(
      'subtasks',
      form.subtasks.map((s, i) => (i === index ? { ...s, ...subtask } : s)),
    );
  const add = () => {
    const title = form.newSubtask.trim();
    if (title)
      update((current) => ({ ...current, subtasks: [...current.subtasks, { title, done: false }], newSubtask: '' }));
  };

  return (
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
            onChange={() => change(index, { done: !subtask.done })}
          />
          <input
            className="input"
            aria-label={`Subtask ${index + 1}`}
            value={subtask.title}
            onChange={(e) => change(index, { title: e.target.value })}
          />
          <button
            type="button"
            className="icon-button"
            aria-label={`Remove subtask ${subtask.title}`}
            onClick={() =>
              set(
                'subtasks',
                form.subtasks.filter((_, i) => i !== index),
              )
            }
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
              add();
            }
          }}
        />
        <button type="button" className="icon-button" aria-label="Add subtask" onClick={add}>
          <Plus size={16} aria-hidden="true" />
        </button>
      </div>
      {error('subtasks') && <p className="field-error">{error('subtasks')}</p>}
    </fieldset>
  );
}
