// The list editor dialog: a name and one of the eight list colours.
import { useState, type FormEvent } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { TasksListEditor as ListEditorData } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { BusyButton } from '@web/ui/BusyButton';
import { Dialog } from '@web/ui/Dialog';
import { Field } from '@web/ui/Field';
import { useNotices } from '@web/ui/Notices';
import { errorField, errorMessage } from '@web/ui/errorMessage';
import { TASK_TABLES } from './tasksApi';

interface Props {
  listId?: string;
  onClose: () => void;
  onCreated: (id: string) => void;
}

export function ListEditor({ listId, onClose, onCreated }: Props) {
  const editor = useQuery({ ...bridgeQuery('tasks.listEditor', { listId }, TASK_TABLES), staleTime: 0 });
  if (!editor.data) return null;
  return <ListForm data={editor.data} listId={listId} onClose={onClose} onCreated={onCreated} />;
}

function ListForm({ data, listId, onClose, onCreated }: Props & { data: ListEditorData }) {
  const notices = useNotices();
  const [name, setName] = useState(data.form.name);
  const [color, setColor] = useState(data.form.color);
  const [nameError, setNameError] = useState<string>();
  const [saving, setSaving] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const trimmed = name.trim();
    if (!trimmed) return setNameError('Give the list a name.');
    if (Array.from(trimmed).length > 60) return setNameError('Keep the name under 60 characters.');
    setSaving(true);
    try {
      const result = await call<{ id: string; notice: string }>(listId ? 'tasks.updateList' : 'tasks.createList', {
        id: listId,
        name: trimmed,
        color,
      });
      notices.success(result.notice);
      onClose();
      if (!listId) onCreated(result.id);
    } catch (failure) {
      if (errorField(failure) === 'name') setNameError(errorMessage(failure, 'Could not save the list.'));
      else notices.failure(failure, 'Could not save the list.');
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open title={data.title} description={data.description} onClose={onClose} dismissible={!saving}>
      <form onSubmit={(e) => void submit(e)} noValidate>
        <Field label="Name" error={nameError}>
          {(props) => (
            <input
              {...props}
              data-autofocus
              className="input"
              value={name}
              onChange={(e) => {
                setName(e.target.value);
                setNameError(undefined);
              }}
            />
          )}
        </Field>
        <fieldset className="list-colors">
          <legend className="field-label">Colour</legend>
          {data.colors.map((c) => (
            <label key={c} className="list-color" style={{ background: c }}>
              <input type="radio" name="list-color" value={c} aria-label={c} checked={color === c} onChange={() => setColor(c)} />
            </label>
          ))}
        </fieldset>
        <div className="dialog-actions">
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
