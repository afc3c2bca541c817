// The dream sheet: everything about one dream, the goals made from it, and
// what can be done with it (turn into goal, achieve, let go, back on the
// list, edit, delete).
import { useState } from 'react';
import { useQuery } from '@tanstack/react-query';
import { Link, useNavigate } from 'react-router';
import { call, type MethodAnswering } from '@web/bridge';
import type { BridgeAnswer, Notice, VisionDream } from '@web/generated/views';
import { ConfirmDialog } from '@web/ui/ConfirmDialog';
import { DateField } from '@web/ui/DateField';
import { Dialog } from '@web/ui/Dialog';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { pickFiles } from '@web/ui/browserFiles';
import { shrinkPicture } from '@web/ui/ImagePicker';
import { inputContextQuery } from '@web/ui/formatting';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { useUndoableDelete } from '@web/ui/useUndoableDelete';
import { Celebration } from './Celebration';
import { DreamDialog } from './DreamDialog';
import { dreamQuery } from './visionApi';

type Step = 'sheet' | 'edit' | 'achieve' | 'letGo' | 'delete';

export function DreamSheet({ dreamId, onClose }: { dreamId: string; onClose: () => void }) {
  const dream = useQuery(dreamQuery(dreamId));
  const [step, setStep] = useState<Step>('sheet');
  const [celebrating, setCelebrating] = useState(false);
  const notices = useNotices();
  const navigate = useNavigate();
  const deleteWithUndo = useUndoableDelete();
  const data = dream.data;
  if (celebrating) return <Celebration onDone={onClose} />;
  if (!data) return null;

  const run = async <M extends MethodAnswering<Notice>>(
    method: M,
    failure: string,
    after?: (answer: BridgeAnswer<M>) => void,
  ) => {
    try {
      const answer = await call(method, { id: data.id });
      notices.success(answer.notice);
      after?.(answer);
    } catch (error) {
      notices.failure(error, failure);
    }
  };
  if (step === 'edit') return <DreamDialog dreamId={data.id} onClose={() => setStep('sheet')} />;
  if (step === 'achieve')
    return <AchieveDialog dreamId={data.id} onClose={() => setStep('sheet')} onAchieved={() => setCelebrating(true)} />;
  if (step === 'letGo') return <LetGoDialog dreamId={data.id} onClose={() => setStep('sheet')} />;
  if (step === 'delete')
    return (
      <ConfirmDialog
        open
        title={`Delete “${data.title}”?`}
        text="The dream is deleted. Goals made from it stay."
        failureText="Could not delete the dream."
        onConfirm={async () => {
          await deleteWithUndo(
            () => call('vision.deleteDream', { id: data.id }),
            (removed) => call('vision.restoreDream', { dream: removed.removed }),
            'Dream restored',
          );
          onClose();
        }}
        onClose={() => setStep('sheet')}
      />
    );
  return (
    <Dialog open title={data.title} description={data.line} onClose={onClose}>
      <DreamDetails data={data} />
      <div className="dialog-actions dream-actions">
        {data.open ? (
          <>
            <button
              type="button"
              className="button button-primary"
              onClick={() =>
                void run('vision.turnIntoGoal', 'Could not create the goal.', (answer) => {
                  onClose();
                  void navigate(`/goals/${answer.goalId}`);
                })
              }
            >
              Turn into goal
            </button>
            <button type="button" className="button button-secondary" onClick={() => setStep('achieve')}>
              Mark achieved
            </button>
            <button type="button" className="button button-secondary" onClick={() => setStep('letGo')}>
              Let go
            </button>
          </>
        ) : (
          <button
            type="button"
            className="button button-secondary"
            onClick={() => void run('vision.backOnList', 'Could not restore the dream.')}
          >
            Back on my list
          </button>
        )}
        <button type="button" className="button button-secondary" onClick={() => setStep('edit')}>
          Edit
        </button>
        <button type="button" className="button button-danger" onClick={() => setStep('delete')}>
          Delete
        </button>
      </div>
    </Dialog>
  );
}

function DreamDetails({ data }: { data: VisionDream }) {
  return (
    <div className="dream-details">
      {data.cover && <img className="dream-cover" src={data.cover} alt="" />}
      {data.why && <p>{data.why}</p>}
      {data.description && <p>{data.description}</p>}
      {data.facts.map((fact) => (
        <p key={fact} className="muted">
          {fact}
        </p>
      ))}
      {data.notes && <p className="dream-notes">{data.notes}</p>}
      {data.achieved && (
        <section>
          <p>{data.achieved.text}</p>
          {data.achieved.reflection && <p>{data.achieved.reflection}</p>}
          {data.achieved.photos.length > 0 && (
            <ul className="achieve-photos" aria-label="Photos">
              {data.achieved.photos.map((photo, i) => (
                <li key={photo.slice(-40) + String(i)}>
                  <img src={photo} alt={`Photo ${i + 1}`} />
                </li>
              ))}
            </ul>
          )}
        </section>
      )}
      {data.letGo && (
        <p>
          {data.letGo.text} {data.letGo.reason}
        </p>
      )}
      {data.goals.length > 0 && (
        <section aria-label="Goals for this dream">
          <h3 className="section-title">Goals for this dream</h3>
          <ul>
            {data.goals.map((goal) => (
              <li key={goal.to}>
                <Link to={goal.to}>{goal.label}</Link>
              </li>
            ))}
          </ul>
        </section>
      )}
    </div>
  );
}

function AchieveDialog({
  dreamId,
  onClose,
  onAchieved,
}: {
  dreamId: string;
  onClose: () => void;
  onAchieved: () => void;
}) {
  const context = useQuery(inputContextQuery());
  if (!context.data) return null;
  return <AchieveForm dreamId={dreamId} today={context.data.today} onClose={onClose} onAchieved={onAchieved} />;
}

const MAX_PHOTOS = 6;

// "Photos (up to 6)": several at once, each made small; only as many as still fit.
function AchievePhotos({ photos, onChange }: { photos: string[]; onChange: (photos: string[]) => void }) {
  const notices = useNotices();
  const [adding, setAdding] = useState(false);
  const add = async () => {
    const files = await pickFiles('image/*', true);
    if (files.length === 0) return;
    setAdding(true);
    try {
      const added: string[] = [];
      for (const file of files.slice(0, MAX_PHOTOS - photos.length)) added.push(await shrinkPicture(file, 1000));
      onChange([...photos, ...added]);
    } catch (error) {
      notices.failure(error, 'Could not add that photo.');
    } finally {
      setAdding(false);
    }
  };
  return (
    <div className="field" role="group" aria-label="Photos (up to 6)">
      <span className="field-label">Photos (up to 6)</span>
      {photos.length > 0 && (
        <ul className="achieve-photos">
          {photos.map((photo, i) => (
            <li key={photo.slice(-40) + String(i)}>
              <img src={photo} alt={`Photo ${i + 1}`} />
              <button
                type="button"
                className="button button-secondary"
                onClick={() => onChange(photos.filter((_, at) => at !== i))}
              >
                Remove photo {i + 1}
              </button>
            </li>
          ))}
        </ul>
      )}
      {photos.length < MAX_PHOTOS && (
        <button type="button" className="button button-secondary" disabled={adding} onClick={() => void add()}>
          {adding ? 'Working…' : 'Add photos'}
        </button>
      )}
    </div>
  );
}

function AchieveForm({
  dreamId,
  today,
  onClose,
  onAchieved,
}: {
  dreamId: string;
  today: string;
  onClose: () => void;
  onAchieved: () => void;
}) {
  const notices = useNotices();
  const [photos, setPhotos] = useState<string[]>([]);
  const form = useCoreForm(
    { date: today, reflection: '' },
    null,
    async (typed) => {
      const answer = await call('vision.achieveDream', { id: dreamId, ...typed, photos });
      notices.success(answer.notice);
      onAchieved();
    },
    'Could not save.',
  );
  return (
    <FormDialog
      editor={{
        title: 'You did it!',
        description: 'Capture the moment. It goes on your achievements timeline.',
        submitLabel: 'Achieved',
      }}
      form={form}
      onClose={onClose}
    >
      <Field label="Achieved on" error={form.error('date')}>
        {(props) => (
          <DateField
            id={props.id}
            value={form.form.date}
            placeholder="Choose a date"
            onChange={(date) => form.set('date', date)}
          />
        )}
      </Field>
      <TextField
        label="Reflection"
        rows={3}
        placeholder="How did it feel? What did you learn?"
        value={form.form.reflection}
        onChange={(value) => form.set('reflection', value)}
      />
      <AchievePhotos photos={photos} onChange={setPhotos} />
    </FormDialog>
  );
}

function LetGoDialog({ dreamId, onClose }: { dreamId: string; onClose: () => void }) {
  const notices = useNotices();
  const [reason, setReason] = useState('');
  return (
    <ConfirmDialog
      open
      title="Let this dream go?"
      text="It stays viewable under Dreams. You can put it back on your list any time."
      confirmLabel="Let go"
      destructive={false}
      failureText="Could not save."
      onConfirm={async () => {
        const answer = await call('vision.letGo', { id: dreamId, reason });
        notices.success(answer.notice);
      }}
      onClose={onClose}
    >
      <TextField label="Why? (optional)" rows={2} value={reason} onChange={setReason} />
    </ConfirmDialog>
  );
}
