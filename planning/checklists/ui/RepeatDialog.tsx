// "Repeat this checklist": how often, on which days, from when and until
// when, with the core's live preview of the first run. Saving stores the
// schedule; the core's scheduler then starts a run when one is due.
import { call } from '@web/bridge';
import type { ChecklistsCheckRepeat, ChecklistsRepeatEditor } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { WeekdayPicker } from '@web/ui/WeekdayPicker';
import { checkRepeat, repeatEditorQuery } from './checklistsApi';
import { useEditor } from '@web/ui/useEditor';

interface Props {
  templateId: string;
  onClose: () => void;
}

export function RepeatDialog({ templateId, onClose }: Props) {
  const data = useEditor(repeatEditorQuery(templateId), onClose);
  return data ? <RepeatForm templateId={templateId} data={data} onClose={onClose} /> : null;
}

function RepeatForm({ templateId, data, onClose }: Props & { data: ChecklistsRepeatEditor }) {
  const notices = useNotices();
  const form = useCoreForm<ChecklistsRepeatEditor['form'], ChecklistsCheckRepeat>(
    data.form,
    checkRepeat,
    async (typed) => {
      const saved = await call('checklists.saveRepeat', { id: templateId, form: typed });
      notices.success(saved.notice);
      onClose();
    },
    'Could not save the schedule.',
  );
  const f = form.form;
  return (
    <FormDialog
      editor={{ title: data.title, description: data.text, submitLabel: 'Save' }}
      form={form}
      onClose={onClose}
      className="checklist-repeat-form"
    >
      <ChoiceField
        label="How often"
        choices={data.freqs}
        value={f.freq}
        onChange={(value) => form.set('freq', value)}
      />
      <TextField
        label={form.checked?.intervalLabel ?? 'Every how many'}
        inputMode="numeric"
        value={f.interval}
        onChange={(value) => form.set('interval', value)}
        error={form.error('interval')}
      />
      {f.freq === 'weekly' && (
        <div className="field">
          <span className="field-label">On these days</span>
          <WeekdayPicker
            label="On these days"
            days={data.weekdays}
            value={f.weekdays}
            onChange={(days) => form.set('weekdays', days)}
          />
          <p className="field-hint">{data.weekdaysHint}</p>
        </div>
      )}
      <Field label="Starting" error={form.error('start')}>
        {(props) => (
          <DateField id={props.id} value={f.start} clearable={false} onChange={(date) => form.set('start', date)} />
        )}
      </Field>
      <ChoiceField
        label="Ends"
        choices={data.ends}
        value={f.endType}
        onChange={(value) => form.set('endType', value)}
      />
      {f.endType === 'onDate' && (
        <Field label="End date" error={form.error('endDate')}>
          {(props) => (
            <DateField
              id={props.id}
              value={f.endDate}
              clearable={false}
              placeholder="Pick a date"
              onChange={(date) => form.set('endDate', date)}
            />
          )}
        </Field>
      )}
      {f.endType === 'afterCount' && (
        <TextField
          label="Number of times"
          inputMode="numeric"
          value={f.endCount}
          onChange={(value) => form.set('endCount', value)}
          error={form.error('endCount')}
        />
      )}
      <p className="checklist-repeat-preview" role="status">
        {form.checked?.preview ?? ''}
      </p>
    </FormDialog>
  );
}
