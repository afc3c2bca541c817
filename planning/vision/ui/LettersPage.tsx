// The Letters page (/goals/letters): letters ready to open, sealed and
// opened; writing one, reading one, deleting one. The core never hands out a
// sealed letter's text.
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link } from 'react-router';
import { Mail, Trash2 } from 'lucide-react';
import { call } from '@web/bridge';
import type { LetterForm, LetterRow, VisionLetter, VisionLetterEditor } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { DateField } from '@web/ui/DateField';
import { Dialog } from '@web/ui/Dialog';
import { EmptyState } from '@web/ui/EmptyState';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { LoadedPage } from '@web/ui/PageState';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { letterEditorQuery, lettersQuery } from './visionApi';
import { AreaPageHeader } from './AreaPageHeader';

export function LettersPage() {
  const letters = useQuery(lettersQuery());
  const notices = useNotices();
  const [writing, setWriting] = useState(false);
  const [reading, setReading] = useState<VisionLetter | null>(null);
  const [deleting, setDeleting] = useState<LetterRow | null>(null);
  const open = async (id: string) => {
    try {
      setReading(await call('vision.letter', { id }));
    } catch (error) {
      notices.failure(error, 'Could not mark the letter as opened.');
    }
  };
  return (
    <LoadedPage query={letters} loading="Loading letters" errorTitle="Couldn't load your letters">
      {(data) => (
        <section className="page goals-page" aria-labelledby="letters-title">
          <AreaPageHeader
            titleId="letters-title"
            title={data.title}
            subtitle={data.subtitle}
            tabs={data.tabs}
            add={{ label: data.newLabel, onClick: () => setWriting(true) }}
          />
          {data.empty && (
            <EmptyState
              icon={<Mail size={28} aria-hidden="true" />}
              title={data.empty.title}
              text={data.empty.text}
              action={data.empty.action ? { label: data.empty.action, onClick: () => setWriting(true) } : null}
              primary
            />
          )}
          {data.sections.map((section) => (
            <section key={section.title} aria-label={section.title}>
              <h2 className="section-title">{section.title}</h2>
              <ul className="letter-rows" aria-label={section.title}>
                {section.letters.map((letter) => (
                  <li key={letter.id} className="letter-row">
                    <span className="letter-text">
                      <span className="letter-title">{letter.title}</span>
                      <span className="muted">{letter.line}</span>
                    </span>
                    {letter.action && (
                      <button
                        type="button"
                        className={`button ${letter.action === 'Open' ? 'button-primary' : 'button-secondary'}`}
                        aria-label={`${letter.action} “${letter.title}”`}
                        onClick={() => void open(letter.id)}
                      >
                        {letter.action}
                      </button>
                    )}
                    <button
                      type="button"
                      className="icon-button"
                      aria-label={letter.deleteLabel}
                      onClick={() => setDeleting(letter)}
                    >
                      <Trash2 size={16} aria-hidden="true" />
                    </button>
                  </li>
                ))}
              </ul>
            </section>
          ))}
          {writing && <LetterDialog onClose={() => setWriting(false)} />}
          {reading && (
            <Dialog open title={reading.title} description={reading.written} onClose={() => setReading(null)}>
              <p className="letter-body">{reading.body}</p>
              {reading.goal && <Link to={reading.goal.to}>{reading.goal.label}</Link>}
              <div className="dialog-actions">
                <button type="button" className="button button-primary" onClick={() => setReading(null)}>
                  Close
                </button>
              </div>
            </Dialog>
          )}
          {deleting && (
            <ConfirmDialog
              open
              title="Delete this letter?"
              text={deleting.deleteText}
              failureText="Could not delete the letter."
              onConfirm={async () => notices.success((await call('vision.deleteLetter', { id: deleting.id })).notice)}
              onClose={() => setDeleting(null)}
            />
          )}
        </section>
      )}
    </LoadedPage>
  );
}

function LetterDialog({ onClose }: { onClose: () => void }) {
  const editor = useQuery({ ...letterEditorQuery(), staleTime: 0 });
  if (!editor.data) return null;
  return <LetterFormDialog data={editor.data} onClose={onClose} />;
}

function LetterFormDialog({ data, onClose }: { data: VisionLetterEditor; onClose: () => void }) {
  const notices = useNotices();
  const form = useCoreForm<LetterForm>(
    data.form,
    null,
    async (typed) => {
      notices.success((await call('vision.createLetter', { form: typed })).notice);
      onClose();
    },
    'Could not save the letter.',
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={onClose}>
      <TextField label="Title" value={f.title} onChange={(v) => form.set('title', v)} error={form.error('title')} />
      <Field label="Open on" error={form.error('openOn')}>
        {(props) => (
          <DateField id={props.id} value={f.openOn} clearable={false} onChange={(date) => form.set('openOn', date)} />
        )}
      </Field>
      <ChoiceField
        label="Linked goal (optional)"
        choices={data.goals}
        value={f.goalId}
        onChange={(v) => form.set('goalId', v)}
      />
      <TextField
        label="Letter"
        rows={8}
        placeholder="What do you hope has changed? What are you working on right now?"
        value={f.body}
        onChange={(v) => form.set('body', v)}
        error={form.error('body')}
      />
    </FormDialog>
  );
}
