// The list editor dialog: a name and one of the eight list colours. The core
// checks the name (blank, too long, taken) and answers at the field.
import { call } from '@web/bridge';
import type { TasksListEditor as ListEditorData } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { SwatchChoice } from '@web/ui/SwatchChoice';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { TASK_TABLES } from './tasksApi';
import { useEditor } from '@web/ui/useEditor';

interface Props {
  listId?: string;
  onClose: () => void;
  onCreated: (id: string) => void;
}

export function ListEditor({ listId, onClose, onCreated }: Props) {
  const data = useEditor(bridgeQuery('tasks.listEditor', { listId }, TASK_TABLES), onClose);
  return data ? <ListForm data={data} listId={listId} onClose={onClose} onCreated={onCreated} /> : null;
}

function ListForm({ data, listId, onClose, onCreated }: Props & { data: ListEditorData }) {
  const notices = useNotices();
  const form = useCoreForm(
    data.form,
    null,
    async ({ name, color }) => {
      const method = listId ? 'tasks.updateList' : 'tasks.createList';
      const result = await call(method, { id: listId, name, color });
      notices.success(result.notice);
      onClose();
      if (!listId) onCreated(result.id);
    },
    'Could not save the list.',
  );

  return (
    <FormDialog editor={data} form={form} onClose={onClose}>
      <TextField
        label="Name"
        autoFocus
        value={form.form.name}
        onChange={(value) => form.set('name', value)}
        error={form.error('name')}
      />
      <SwatchChoice
        legend="Colour"
        name="list-color"
        choices={data.colors}
        value={form.form.color}
        onChange={(c) => form.set('color', c)}
      />
    </FormDialog>
  );
}
