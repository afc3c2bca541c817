// "New client" / "Edit client": the details copied onto invoices and an
// optional own hourly rate.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BusinessClientEditor, BusinessClientForm } from '@web/generated/views';
import { FormDialog } from '@web/ui/FormDialog';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useNotices } from '@web/ui/Notices';
import { clientEditorQuery } from './businessApi';

export function ClientDialog({ clientId, onClose }: { clientId?: string; onClose: () => void }) {
  const query = useQuery(clientEditorQuery(clientId));
  return query.data ? <ClientForm editor={query.data} onClose={onClose} /> : null;
}

function ClientForm({ editor, onClose }: { editor: BusinessClientEditor; onClose: () => void }) {
  const notices = useNotices();
  const form = useCoreForm<BusinessClientForm>(
    editor.form,
    (typed) => call('business.checkClientForm', { form: typed }),
    async (typed) => {
      const answer = await call('business.saveClientForm', { clientId: editor.clientId, form: typed });
      notices.success(answer.notice);
      onClose();
    },
    'Could not save the client.',
  );
  const { form: f, set } = form;
  return (
    <FormDialog editor={editor} form={form} onClose={onClose}>
      <TextField
        label="Name"
        placeholder="e.g. Bakkerij De Molen"
        value={f.name}
        onChange={(v) => set('name', v)}
        error={form.error('name')}
        autoFocus
      />
      <TextField label="Contact person" value={f.contactPerson} onChange={(v) => set('contactPerson', v)} />
      <TextField label="Email" value={f.email} onChange={(v) => set('email', v)} />
      <TextField label="Phone" value={f.phone} onChange={(v) => set('phone', v)} />
      <TextField
        label="BTW number"
        hint="Needed for BTW verlegd"
        placeholder="NL123456789B01"
        value={f.btwNumber}
        onChange={(v) => set('btwNumber', v)}
      />
      <TextField label="Address" rows={3} value={f.address} onChange={(v) => set('address', v)} />
      <TextField
        label="Hourly rate (optional)"
        hint="Leave empty to use the default from your business profile."
        inputMode="decimal"
        value={f.hourlyRate}
        onChange={(v) => set('hourlyRate', v)}
        error={form.error('hourlyRate')}
      />
      <TextField label="Notes" rows={3} value={f.notes} onChange={(v) => set('notes', v)} />
    </FormDialog>
  );
}
