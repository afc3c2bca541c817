// The application dialog ("New job application" or the company): the
// vacancy, salary range, dates, contact and source, the next action that
// becomes a reminder task, CV and cover letter, interviews and notes. The
// core checks the form as typed; a refusal shows under its field.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { call } from '@web/bridge';
import type {
  ApplicationForm,
  CareerApplicationEditor,
  CareerFileRow,
  CareerFormCheck,
  CareerInterview,
} from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { MoneyInput } from '@web/ui/MoneyInput';
import { useNotices } from '@web/ui/Notices';
import { Switch } from '@web/ui/Switch';
import { TextField } from '@web/ui/TextField';
import { dateFieldTextQuery } from '@web/ui/formatting';
import { useCoreForm } from '@web/ui/useCoreForm';
import { CAREER_TABLES, applicationDialog } from './careerApi';
import { CareerFileControl } from './CareerFileControl';
import { useCareerDelete } from './useCareerDelete';
import { useDialogFiles } from './useDialogFiles';

/** Shows the application dialog while one is open (see applicationDialog). */
export function ApplicationDialogHost() {
  const target = applicationDialog.use();
  if (!target) return null;
  return <ApplicationDialog key={target.id ?? `new-${target.stage ?? ''}`} id={target.id} stage={target.stage} />;
}

function ApplicationDialog({ id, stage }: { id?: string; stage?: string }) {
  const editor = useQuery({
    ...bridgeQuery('career.applicationEditor', id ? { id } : { stage: stage ?? '' }, CAREER_TABLES),
    staleTime: 0,
  });
  if (!editor.data) return null;
  return <ApplicationFormDialog data={editor.data} id={id} />;
}

function ApplicationFormDialog({ data, id }: { data: CareerApplicationEditor; id?: string }) {
  const notices = useNotices();
  const files = useDialogFiles();
  const { deletes, dialog } = useCareerDelete();
  const [cv, setCv] = useState<CareerFileRow | null>(data.files.cv);
  const [letter, setLetter] = useState<CareerFileRow | null>(data.files.coverLetter);
  const [openInterview, setOpenInterview] = useState<string | null>(null);
  const form = useCoreForm<ApplicationForm, CareerFormCheck>(
    data.form,
    (typed) => call('career.checkApplicationForm', { form: typed, id }),
    async (typed) => {
      const saved = await call('career.saveApplicationForm', { form: typed, id, attached: files.list() });
      applicationDialog.close();
      notices.success(saved.notice);
    },
    'Could not save the application.',
  );
  const f = form.form;
  const cancel = () => {
    files.discard();
    applicationDialog.close();
  };
  const setFile = (key: 'cvFileId' | 'coverLetterFileId', row: CareerFileRow | null) => {
    (key === 'cvFileId' ? setCv : setLetter)(row);
    form.set(key, row?.id ?? '');
  };
  const setInterview = (index: number, change: Partial<CareerInterview>) =>
    form.set(
      'interviews',
      f.interviews.map((interview, i) => (i === index ? { ...interview, ...change } : interview)),
    );
  const addInterview = () => {
    const n = f.interviews.length + 1;
    const key = `new-${Date.now()}`;
    form.set('interviews', [
      ...f.interviews,
      {
        id: key,
        date: data.today,
        round: n === 1 ? 'First round' : `Round ${n}`,
        interviewers: '',
        questions: '',
        notes: '',
        followUpSent: false,
      },
    ]);
    setOpenInterview(key);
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
              onClick={() => deletes.application(id, applicationDialog.close)}
            >
              Delete
            </button>
          )
        }
      >
        <TextField
          label="Company"
          placeholder="e.g. Canal Analytics"
          maxLength={120}
          autoFocus={!id}
          value={f.company}
          onChange={(v) => form.set('company', v)}
          error={form.error('company')}
        />
        <TextField
          label="Role"
          placeholder="e.g. Senior Data Analyst"
          maxLength={120}
          value={f.role}
          onChange={(v) => form.set('role', v)}
          error={form.error('role')}
        />
        <ChoiceField label="Stage" choices={data.stages} value={f.stage} onChange={(v) => form.set('stage', v)} />
        <TextField
          label="Location"
          placeholder="e.g. Amsterdam (hybrid)"
          maxLength={120}
          value={f.location}
          onChange={(v) => form.set('location', v)}
          error={form.error('location')}
        />
        <TextField
          label="Link to the vacancy"
          placeholder="https://"
          maxLength={1000}
          value={f.link}
          onChange={(v) => form.set('link', v)}
          error={form.error('link')}
        />
        <div className="career-pair">
          <Field label="Salary from (per year)" error={form.error('salaryMin')}>
            {(props) => (
              <MoneyInput
                {...props}
                placeholder="Optional"
                value={f.salaryMin}
                onChange={(v) => form.set('salaryMin', v)}
              />
            )}
          </Field>
          <Field label="Salary to (per year)" error={form.error('salaryMax')}>
            {(props) => (
              <MoneyInput
                {...props}
                placeholder="Optional"
                value={f.salaryMax}
                onChange={(v) => form.set('salaryMax', v)}
              />
            )}
          </Field>
        </div>
        <div className="career-pair">
          <Field label="Date applied" error={form.error('appliedDate')}>
            {(props) => (
              <DateField
                id={props.id}
                placeholder="Not applied yet"
                value={f.appliedDate}
                onChange={(v) => form.set('appliedDate', v)}
              />
            )}
          </Field>
          <Field label="First reply from them" hint="Used for your response stats." error={form.error('responseDate')}>
            {(props) => (
              <DateField
                id={props.id}
                placeholder="No reply yet"
                value={f.responseDate}
                onChange={(v) => form.set('responseDate', v)}
              />
            )}
          </Field>
        </div>
        <TextField
          label="Contact person"
          placeholder="Name, email or phone"
          maxLength={200}
          value={f.contactPerson}
          onChange={(v) => form.set('contactPerson', v)}
          error={form.error('contactPerson')}
        />
        <Field label="Source" error={form.error('source')}>
          {(props) => (
            <>
              <input
                {...props}
                className="input"
                list="career-sources"
                maxLength={120}
                placeholder="e.g. LinkedIn, referral"
                value={f.source}
                onChange={(event) => form.set('source', event.target.value)}
              />
              <datalist id="career-sources">
                {data.sources.map((s) => (
                  <option key={s} value={s} />
                ))}
              </datalist>
            </>
          )}
        </Field>
        <fieldset className="career-next">
          <legend>Next action</legend>
          <TextField
            label="Next action"
            placeholder="e.g. Send thank-you email"
            maxLength={200}
            value={f.nextAction}
            onChange={(v) => form.set('nextAction', v)}
            error={form.error('nextAction')}
          />
          <Field label="Next action date" error={form.error('nextActionDate')}>
            {(props) => (
              <DateField id={props.id} value={f.nextActionDate} onChange={(v) => form.set('nextActionDate', v)} />
            )}
          </Field>
          <p className="muted">
            With a date, a reminder task is added to your Inbox (tagged #career). It&apos;s removed when the application
            is rejected or withdrawn.
          </p>
        </fieldset>
        <CareerFileControl label="CV" file={cv} onChange={(row) => setFile('cvFileId', row)} onAttached={files.track} />
        <CareerFileControl
          label="Cover letter"
          file={letter}
          onChange={(row) => setFile('coverLetterFileId', row)}
          onAttached={files.track}
        />
        <section className="career-interviews" aria-label="Interviews">
          <div className="career-interviews-head">
            <h3>Interviews ({f.interviews.length})</h3>
            <button type="button" className="button button-secondary" onClick={addInterview}>
              Add interview
            </button>
          </div>
          {f.interviews.length === 0 && <p className="muted">No interviews logged yet.</p>}
          {[...f.interviews.keys()]
            .sort((a, b) => f.interviews[a].date.localeCompare(f.interviews[b].date))
            .map((index) => (
              <InterviewItem
                key={f.interviews[index].id}
                interview={f.interviews[index]}
                open={openInterview === f.interviews[index].id}
                onToggle={(open) => setOpenInterview(open ? f.interviews[index].id : null)}
                onChange={(change) => setInterview(index, change)}
                onRemove={() =>
                  form.set(
                    'interviews',
                    f.interviews.filter((_, i) => i !== index),
                  )
                }
              />
            ))}
        </section>
        <TextField
          label="Notes"
          rows={4}
          maxLength={10000}
          value={f.notes}
          onChange={(v) => form.set('notes', v)}
          error={form.error('notes')}
        />
      </FormDialog>
      {dialog}
    </>
  );
}

interface InterviewItemProps {
  interview: CareerInterview;
  open: boolean;
  onToggle: (open: boolean) => void;
  onChange: (change: Partial<CareerInterview>) => void;
  onRemove: () => void;
}

function InterviewItem({ interview, open, onToggle, onChange, onRemove }: InterviewItemProps) {
  const date = useQuery(dateFieldTextQuery(interview.date));
  const summary = [
    date.data?.text ?? interview.date,
    interview.interviewers.trim(),
    interview.followUpSent ? 'follow-up sent' : '',
  ]
    .filter(Boolean)
    .join(' · ');
  return (
    <details className="career-interview" open={open} onToggle={(event) => onToggle(event.currentTarget.open)}>
      <summary>
        <strong>{interview.round.trim() || 'Interview'}</strong> <span className="muted">{summary}</span>
      </summary>
      <Field label="Date">
        {(props) => (
          <DateField id={props.id} clearable={false} value={interview.date} onChange={(v) => onChange({ date: v })} />
        )}
      </Field>
      <TextField label="Round" maxLength={80} value={interview.round} onChange={(v) => onChange({ round: v })} />
      <TextField
        label="Interviewers"
        maxLength={300}
        value={interview.interviewers}
        onChange={(v) => onChange({ interviewers: v })}
      />
      <TextField
        label="Questions they asked"
        rows={3}
        maxLength={5000}
        value={interview.questions}
        onChange={(v) => onChange({ questions: v })}
      />
      <TextField
        label="My notes"
        rows={3}
        maxLength={5000}
        value={interview.notes}
        onChange={(v) => onChange({ notes: v })}
      />
      <Switch
        label="Follow-up / thank-you sent"
        checked={interview.followUpSent}
        onChange={(v) => onChange({ followUpSent: v })}
      />
      <button type="button" className="button button-plain" onClick={onRemove}>
        Remove this interview
      </button>
    </details>
  );
}
