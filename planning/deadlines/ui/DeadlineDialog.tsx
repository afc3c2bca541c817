// The deadline dialog ("New deadline" / "Edit deadline"): what is due, the
// date, category, repeat, "Remind me", notes and both link pickers. The core
// checks the form as typed; on save the dialog closes, on failure it stays.
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { DeadlineForm, DeadlinesCheckForm, DeadlinesEditor, DeadlinesLinkOptions } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { LinkPicker } from '@web/ui/LinkPicker';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { deadlineDialog } from './deadlineDialog';
import { editorQuery, linkOptionsQuery } from './deadlinesApi';
import { RemindMePicker } from './RemindMePicker';
import { useEditor } from '@web/ui/useEditor';

/** Shows the deadline dialog while one is open (see deadlineDialog). */
export function DeadlineDialogHost() {
  const target = deadlineDialog.use();
  if (!target) return null;
  return (
    <DeadlineDialog
      key={target.deadlineId ?? `new-${target.title ?? ''}`}
      deadlineId={target.deadlineId}
      title={target.title}
    />
  );
}

function DeadlineDialog({ deadlineId, title }: { deadlineId?: string; title?: string }) {
  const data = useEditor(editorQuery(deadlineId, title), deadlineDialog.close);
  const links = useQuery(linkOptionsQuery(deadlineId));
  if (!data || !links.data) return null;
  return <DeadlineFormDialog data={data} links={links.data} />;
}

function DeadlineFormDialog({ data, links }: { data: DeadlinesEditor; links: DeadlinesLinkOptions }) {
  const notices = useNotices();
  const form = useCoreForm<DeadlineForm, DeadlinesCheckForm>(
    data.form,
    (typed) => call('deadlines.checkForm', { form: typed }),
    async (typed) => {
      const result = await call('deadlines.saveForm', { form: typed, deadlineId: data.deadlineId });
      notices.success(result.notice);
      deadlineDialog.close();
    },
    'Could not save the deadline.',
  );
  const f = form.form;
  const repeat = data.repeats.find((r) => r.value === f.repeatUnit) ?? data.repeats[0];

  return (
    <FormDialog editor={data} form={form} onClose={deadlineDialog.close} className="deadline-form">
      <TextField
        label="What is due"
        placeholder="e.g. Car insurance renewal"
        autoFocus={!data.deadlineId}
        value={f.title}
        onChange={(value) => form.set('title', value)}
        error={form.error('title')}
      />
      <Field label={repeat.dateLabel} error={form.error('date')}>
        {(props) => (
          <DateField
            id={props.id}
            value={f.date}
            placeholder="Choose a date"
            clearable={false}
            onChange={(date) => form.set('date', date)}
          />
        )}
      </Field>
      <ChoiceField
        label="Category"
        choices={data.categories}
        value={f.category}
        onChange={(value) => form.set('category', value)}
      />
      <ChoiceField
        label="Repeats"
        choices={data.repeats}
        value={f.repeatUnit}
        onChange={(value) => form.set('repeatUnit', value)}
      />
      {f.repeatUnit !== 'none' && (
        <div className="deadline-every">
          <Field label="Every" error={form.error('repeatInterval')} trailing={<span>{form.checked?.everyUnit}</span>}>
            {(props) => (
              <input
                {...props}
                className="input deadline-every-input"
                inputMode="numeric"
                value={f.repeatInterval}
                onChange={(event) => form.set('repeatInterval', event.target.value)}
              />
            )}
          </Field>
          <p className="muted">{data.repeatNote}</p>
        </div>
      )}
      <RemindMePicker
        initial={data.remind}
        note={data.remindNote}
        onChange={(values) => form.set('reminderDays', values)}
      />
      <TextField
        label="Notes (optional)"
        placeholder="Policy number, website, what to bring…"
        rows={3}
        value={f.notes}
        onChange={(value) => form.set('notes', value)}
        error={form.error('notes')}
      />
      <LinkPicker options={links.notes} value={f.noteIds} onChange={(ids) => form.set('noteIds', ids)} />
      <LinkPicker options={links.tasks} value={f.taskIds} onChange={(ids) => form.set('taskIds', ids)} />
    </FormDialog>
  );
}
