// The folder dialog: a new folder, or a new name for one. The core checks
// the name (blank, too long, taken) and answers at the field.
import { call } from '@web/bridge';
import type { NoteFolderEditor } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { NOTES_TABLES } from './notesApi';
import { useEditor } from '@web/ui/useEditor';

interface Props {
  /** The folder to rename; a new folder without it. */
  folderId?: string;
  onClose: () => void;
  onCreated: (id: string) => void;
}

export function FolderDialog(props: Props) {
  const data = useEditor(bridgeQuery('notes.folderEditor', { id: props.folderId }, NOTES_TABLES), props.onClose);
  return data ? <FolderForm data={data} {...props} /> : null;
}

function FolderForm({ data, folderId, onClose, onCreated }: Props & { data: NoteFolderEditor }) {
  const notices = useNotices();
  const form = useCoreForm(
    data.form,
    null,
    async ({ name }) => {
      const method = folderId ? 'notes.renameFolder' : 'notes.createFolder';
      const result = await call(method, { id: folderId, name });
      notices.success(result.notice);
      onClose();
      if (!folderId) onCreated(result.id);
    },
    'Could not save the folder.',
  );
  return (
    <FormDialog editor={data} form={form} onClose={onClose}>
      <TextField
        label={data.nameLabel}
        placeholder={data.placeholder}
        autoFocus
        value={form.form.name}
        onChange={(name) => form.set('name', name)}
        error={form.error('name')}
      />
    </FormDialog>
  );
}
