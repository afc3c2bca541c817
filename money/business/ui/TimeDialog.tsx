// "Add time" / "Edit time": date, duration as typed (the core reads
// "1:30", "1,5" or "90m"), client, project, what was done, billable.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { BusinessTimeEditor, BusinessTimeForm } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { Switch } from '@web/ui/Switch';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useNotices } from '@web/ui/Notices';
import { timeEditorQuery } from './businessApi';

export function TimeDialog({ entryId, onClose }: { entryId?: string; onClose: () => void }) {
  const query = useQuery(timeEditorQuery(entryId));
  return query.data ? <TimeForm editor={query.data} onClose={onClose} /> : null;
}

function TimeForm({ editor, onClose }: { editor: BusinessTimeEditor; onClose: () => void }) {
  const notices = useNotices();
  const form = useCoreForm<BusinessTimeForm>(
    editor.form,
    null,
    async (typed) => {
      const answer = await call('business.saveTimeForm', { entryId: editor.entryId, form: typed });
      notices.success(answer.notice);
      onClose();
    },
    'Could not save the time entry.',
  );
  const { form: f, set } = form;
  return (
    <FormDialog
      editor={{ title: editor.title, description: editor.text, submitLabel: editor.submitLabel }}
      form={form}
      onClose={onClose}
    >
      <Field label="Date" error={form.error('date')}>
        {(props) => <DateField id={props.id} value={f.date} onChange={(v) => set('date', v)} clearable={false} />}
      </Field>
      <TextField
        label="Time"
        hint="e.g. 1:30, 1,5 or 90m"
        placeholder="1:30"
        value={f.time}
        onChange={(v) => set('time', v)}
        error={form.error('time')}
        autoFocus
      />
      <ChoiceField label="Client" choices={editor.clients} value={f.clientId} onChange={(v) => set('clientId', v)} />
      <TextField label="Project" placeholder="Optional" value={f.project} onChange={(v) => set('project', v)} />
      <TextField label="What did you do?" value={f.description} onChange={(v) => set('description', v)} />
      <Switch label="Billable" checked={f.billable} onChange={(v) => set('billable', v)} />
    </FormDialog>
  );
}
