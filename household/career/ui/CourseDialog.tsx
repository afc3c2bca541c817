// The course dialog ("New course or certification" / "Edit"): type, name,
// provider, status and progress, the three dates, the reminder's lead,
// link, certificate and notes.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type { CareerCourseEditor, CareerFileRow, CareerFormCheck, CourseForm } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { CAREER_TABLES, courseDialog } from './careerApi';
import { CareerFileControl } from './CareerFileControl';
import { useCareerDelete } from './useCareerDelete';
import { useDialogFiles } from './useDialogFiles';

/** Shows the course dialog while one is open (see courseDialog). */
export function CourseDialogHost() {
  const target = courseDialog.use();
  if (!target) return null;
  return <CourseDialog key={target.id ?? 'new'} id={target.id} />;
}

function CourseDialog({ id }: { id?: string }) {
  const editor = useQuery({ ...bridgeQuery('career.courseEditor', id ? { id } : {}, CAREER_TABLES), staleTime: 0 });
  if (!editor.data) return null;
  return <CourseFormDialog data={editor.data} id={id} />;
}

function CourseFormDialog({ data, id }: { data: CareerCourseEditor; id?: string }) {
  const notices = useNotices();
  const files = useDialogFiles();
  const { deletes, dialog } = useCareerDelete();
  const [certificate, setCertificate] = useState<CareerFileRow | null>(data.certificate);
  const form = useCoreForm<CourseForm, CareerFormCheck>(
    data.form,
    (typed) => call('career.checkCourseForm', { form: typed, id }),
    async (typed) => {
      const saved = await call('career.saveCourseForm', { form: typed, id, attached: files.list() });
      courseDialog.close();
      notices.success(saved.notice);
    },
    'Could not save.',
  );
  const f = form.form;
  const completed = f.status === 'completed';
  const progress = completed ? 100 : f.progress;
  const cancel = () => {
    files.discard();
    courseDialog.close();
  };
  const date = (key: 'startDate' | 'completedDate' | 'expiryDate', label: string, placeholder?: string) => (
    <Field label={label} error={form.error(key)}>
      {(props) => (
        <DateField id={props.id} placeholder={placeholder} value={f[key]} onChange={(v) => form.set(key, v)} />
      )}
    </Field>
  );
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
              onClick={() => deletes.course(id, courseDialog.close)}
            >
              Delete
            </button>
          )
        }
      >
        <ChoiceField label="Type" choices={data.kinds} value={f.kind} onChange={(v) => form.set('kind', v)} />
        <TextField
          label="Name"
          placeholder="e.g. Power BI Data Analyst"
          maxLength={200}
          autoFocus={!id}
          value={f.title}
          onChange={(v) => form.set('title', v)}
          error={form.error('title')}
        />
        <TextField
          label="Provider"
          maxLength={120}
          value={f.provider}
          onChange={(v) => form.set('provider', v)}
          error={form.error('provider')}
        />
        <ChoiceField label="Status" choices={data.statuses} value={f.status} onChange={(v) => form.set('status', v)} />
        <Field label={`Progress: ${progress}%`}>
          {(props) => (
            <input
              {...props}
              type="range"
              min={0}
              max={100}
              step={5}
              disabled={completed}
              value={progress}
              onChange={(event) => form.set('progress', Number(event.target.value))}
            />
          )}
        </Field>
        <div className="career-pair">
          {date('startDate', 'Started')}
          {date('completedDate', 'Completed')}
        </div>
        {date('expiryDate', 'Expires', "Doesn't expire")}
        <TextField
          label="Remind me (days before)"
          inputMode="numeric"
          value={f.remindDaysBefore}
          onChange={(v) => form.set('remindDaysBefore', v)}
          error={form.error('remindDaysBefore')}
        />
        <TextField
          label="Link"
          placeholder="https://"
          maxLength={1000}
          value={f.link}
          onChange={(v) => form.set('link', v)}
          error={form.error('link')}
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
