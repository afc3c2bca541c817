// "New checklist template": a name first; the core refuses a blank or long
// one at the field. Creating opens the new template's editor.
import { useNavigate } from 'react-router';
import { call } from '@web/bridge';
import { FormDialog } from '@web/ui/FormDialog';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';

interface Props {
  /** A name to start with (what was typed elsewhere). */
  preset?: string;
  onClose: () => void;
}

export function NewTemplateDialog({ preset = '', onClose }: Props) {
  const navigate = useNavigate();
  const form = useCoreForm(
    { name: preset },
    null,
    async ({ name }) => {
      const created = await call('checklists.createTemplate', { name });
      onClose();
      navigate(created.to);
    },
    'Could not create the checklist.',
  );
  return (
    <FormDialog
      editor={{
        title: 'New checklist template',
        description: 'Name it first. Next you add sections and items, and can make it repeat.',
        submitLabel: 'Create',
      }}
      busyLabel="Creating"
      form={form}
      onClose={onClose}
    >
      <TextField
        label="Name"
        placeholder="e.g. Packing for a trip"
        autoFocus
        value={form.form.name}
        onChange={(value) => form.set('name', value)}
        error={form.error('name')}
      />
    </FormDialog>
  );
}
