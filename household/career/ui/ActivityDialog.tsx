// The activity dialog ("Log education activity" / "Edit activity"): what,
// who, when, the hours as typed ("1,5" or "1:30"), the category, a
// certificate and notes.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { ActivityForm, CareerActivityEditor, CareerFileRow, CareerFormCheck } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { CAREER_TABLES, activityDialog } from './careerApi';
import { CareerFileControl } from './CareerFileControl';
import { useCareerDelete } from './useCareerDelete';
import { useDialogFiles } from './useDialogFiles';

/** Shows the activity dialog while one is open (see activityDialog). */
export function ActivityDialogHost() {
  const target = activityDialog.use();
  if (!target) return null;
  return <ActivityDialog key={target.id ?? 'new'} id={target.id} />;
}

function ActivityDialog({ id }: { id?: string }) {
  const editor = useQuery({ ...bridgeQuery('career.activityEditor', id ? { id } : {}, CAREER_TABLES), staleTime: 0 });
  if (!editor.data) return null;
  return <ActivityFormDialog data={editor.data} id={id} />;
}

function ActivityFormDialog({ data, id }: { data: CareerActivityEditor; id?: string }) {
  const notices = useNotices();
  const files = useDialogFiles();
  const { deletes, dialog } = useCareerDelete();
  const [certificate, setCertificate] = useState<CareerFileRow | null>(data.certificate);
  const form = useCoreForm<ActivityForm, CareerFormCheck>(
    data.form,
    (typed) => call('career.checkActivityForm', { form: typed, id }),
    async (typed) => {
      const saved = await call('career.saveActivityForm', { form: typed, id, attached: files.list() });
      activityDialog.close();
      notices.success(saved.notice);
    },
    'Could not save the activity.',
  );
  const f = form.form;
  const cancel = () => {
    files.discard();
    activityDialog.close();
  };
  return (
    <>
      <FormDialog
        editor={data}
        form={form}
        onClose={cancel}
        className="career-form"
        actions={
          data.canDelete &&
          id && (
            <button
              type="button"
              className="button button-danger"
              onClick={() => deletes.activity(id, activityDialog.close)}
            >
              Delete
            </button>
          )
        }
      >
        <TextField
          label="Activity"
          placeholder="e.g. IFRS update webinar"
          maxLength={200}
          autoFocus={!id}
          value={f.activity}
          onChange={(v) => form.set('activity', v)}
          error={form.error('activity')}
        />
        <TextField
          label="Provider"
          maxLength={120}
          value={f.provider}
          onChange={(v) => form.set('provider', v)}
          error={form.error('provider')}
        />
        <div className="career-pair">
          <Field label="Date" error={form.error('date')}>
            {(props) => (
              <DateField id={props.id} clearable={false} value={f.date} onChange={(v) => form.set('date', v)} />
            )}
          </Field>
          <TextField
            label="Hours"
            placeholder="e.g. 1,5"
            inputMode="decimal"
            value={f.hours}
            onChange={(v) => form.set('hours', v)}
            error={form.error('hours')}
          />
        </div>
        <ChoiceField
          label="Category"
          choices={data.categories}
          value={f.category}
          onChange={(v) => form.set('category', v)}
        />
        <CareerFileControl
          label="Certificate"
          file={certificate}
          onChange={(row) => {
            setCertificate(row);
            form.set('certificateFileId', row?.id ?? '');
          }}
          onAttached={files.track}
        />
        <TextField
          label="Notes"
          rows={3}
          maxLength={5000}
          value={f.notes}
          onChange={(v) => form.set('notes', v)}
          error={form.error('notes')}
        />
      </FormDialog>
      {dialog}
    </>
  );
}
