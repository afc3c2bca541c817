// The goal page's smaller dialogs: a key result, a milestone and the plan.
// Each asks the core for its starting form and saves through it; the core
// checks the values in its own order and names the field it refuses.
import { call, type MethodAnswering } from '@web/bridge';
import type {
  GoalsKeyResultEditor,
  GoalsMilestoneEditor,
  GoalsPlanEditor,
  KeyResultForm,
  MilestoneForm,
  PlanForm,
} from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { GOAL_TABLES, type Notice } from './goalsApi';
import { useEditor } from '@web/ui/useEditor';

export type PartDialogTarget =
  { kind: 'keyResult'; id?: string } | { kind: 'milestone'; id?: string } | { kind: 'plan' };

interface Props {
  goalId: string;
  target: PartDialogTarget;
  onClose: () => void;
}

export function PartDialog({ goalId, target, onClose }: Props) {
  if (target.kind === 'keyResult') return <KeyResultDialog goalId={goalId} keyResultId={target.id} onClose={onClose} />;
  if (target.kind === 'milestone') return <MilestoneDialog goalId={goalId} milestoneId={target.id} onClose={onClose} />;
  return <PlanDialog goalId={goalId} onClose={onClose} />;
}

// A save that shows the core's notice and closes the dialog.
function useSave<F extends object>(
  method: MethodAnswering<Notice>,
  params: object,
  failureText: string,
  onClose: () => void,
  start: F,
) {
  const notices = useNotices();
  return useCoreForm<F>(
    start,
    null,
    async (form) => {
      const result = await call(method, { ...params, form });
      notices.success(result.notice);
      onClose();
    },
    failureText,
  );
}

function KeyResultDialog({
  goalId,
  keyResultId,
  onClose,
}: {
  goalId: string;
  keyResultId?: string;
  onClose: () => void;
}) {
  const data = useEditor(
    bridgeQuery('goals.keyResultEditor', keyResultId ? { goalId, keyResultId } : { goalId }, GOAL_TABLES),
    onClose,
  );
  return data ? <KeyResultForm goalId={goalId} keyResultId={keyResultId} data={data} onClose={onClose} /> : null;
}

function KeyResultForm({
  goalId,
  keyResultId,
  data,
  onClose,
}: {
  goalId: string;
  keyResultId?: string;
  data: GoalsKeyResultEditor;
  onClose: () => void;
}) {
  const form = useSave<KeyResultForm>(
    'goals.saveKeyResult',
    { goalId, keyResultId },
    'Could not save the key result.',
    onClose,
    data.form,
  );
  const f = form.form;
  const manual = f.source === 'manual';
  const usesList = f.source === 'listDone';
  const usesHabit = f.source === 'habitRate' || f.source === 'habitCount';
  const refChoices = usesList ? data.lists : [{ value: '', label: 'Choose…' }, ...data.habits];
  return (
    <FormDialog editor={data} form={form} onClose={onClose} className="goal-form">
      <TextField
        label="Key result"
        placeholder="e.g. Save for the trip"
        value={f.title}
        onChange={(v) => form.set('title', v)}
        error={form.error('title')}
      />
      <ChoiceField
        label="Value comes from"
        choices={data.sources}
        value={f.source}
        onChange={(v) => form.update((current) => ({ ...current, source: v, refId: '' }))}
      />
      {usesHabit && data.habits.length === 0 && <p className="muted">{data.noHabits}</p>}
      {(usesList || (usesHabit && data.habits.length > 0)) && (
        <ChoiceField
          label={usesList ? 'List' : 'Habit'}
          choices={refChoices}
          value={f.refId}
          onChange={(v) => form.set('refId', v)}
          error={form.error('refId')}
        />
      )}
      {manual && (
        <div className="goal-form-row">
          <TextField label="Start" inputMode="decimal" value={f.start} onChange={(v) => form.set('start', v)} />
          <TextField label="Now" inputMode="decimal" value={f.current} onChange={(v) => form.set('current', v)} />
        </div>
      )}
      <div className="goal-form-row">
        <TextField
          label="Target"
          inputMode="decimal"
          value={f.target}
          onChange={(v) => form.set('target', v)}
          error={form.error('target')}
        />
        <TextField label="Unit" placeholder="€, km, kg" value={f.unit} onChange={(v) => form.set('unit', v)} />
      </div>
      <TextField
        label="Weight"
        inputMode="decimal"
        value={f.weight}
        onChange={(v) => form.set('weight', v)}
        error={form.error('weight')}
      />
    </FormDialog>
  );
}

function MilestoneDialog({
  goalId,
  milestoneId,
  onClose,
}: {
  goalId: string;
  milestoneId?: string;
  onClose: () => void;
}) {
  const data = useEditor(
    bridgeQuery('goals.milestoneEditor', milestoneId ? { goalId, milestoneId } : { goalId }, GOAL_TABLES),
    onClose,
  );
  return data ? <MilestoneForm goalId={goalId} milestoneId={milestoneId} data={data} onClose={onClose} /> : null;
}

function MilestoneForm({
  goalId,
  milestoneId,
  data,
  onClose,
}: {
  goalId: string;
  milestoneId?: string;
  data: GoalsMilestoneEditor;
  onClose: () => void;
}) {
  const form = useSave<MilestoneForm>(
    'goals.saveMilestone',
    { goalId, milestoneId },
    'Could not save the milestone.',
    onClose,
    data.form,
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={onClose} className="goal-form">
      <TextField
        label="Milestone"
        placeholder="e.g. First 10 km run"
        value={f.title}
        onChange={(v) => form.set('title', v)}
        error={form.error('title')}
      />
      <Field label="Date (optional)" error={form.error('date')}>
        {(props) => <DateField id={props.id} value={f.date} onChange={(date) => form.set('date', date)} />}
      </Field>
      <TextField
        label="Weight"
        hint="1 = same as the rest"
        inputMode="decimal"
        value={f.weight}
        onChange={(v) => form.set('weight', v)}
        error={form.error('weight')}
      />
    </FormDialog>
  );
}

function PlanDialog({ goalId, onClose }: { goalId: string; onClose: () => void }) {
  const data = useEditor(bridgeQuery('goals.planEditor', { goalId }, GOAL_TABLES), onClose);
  return data ? <PlanFormDialog goalId={goalId} data={data} onClose={onClose} /> : null;
}

function PlanFormDialog({ goalId, data, onClose }: { goalId: string; data: GoalsPlanEditor; onClose: () => void }) {
  const form = useSave<PlanForm>('goals.savePlan', { goalId }, 'Could not save the plan.', onClose, data.form);
  const field = (entry: GoalsPlanEditor['fields'][number]) => {
    const value = form.form[entry.key] ?? '';
    // A SMART answer's hint shows only while it is blank.
    const hint = entry.group === 'smart' && value.trim() !== '' ? undefined : entry.hint;
    return (
      <TextField
        key={entry.key}
        label={entry.label}
        hint={hint}
        placeholder={entry.placeholder || undefined}
        value={value}
        onChange={(v) => form.set(entry.key, v)}
        error={form.error(entry.key)}
      />
    );
  };
  return (
    <FormDialog editor={data} form={form} onClose={onClose} className="goal-form">
      {data.fields.filter((entry) => entry.group === 'woop').map(field)}
      <fieldset className="goal-smart">
        <legend className="field-label">{data.smartLabel}</legend>
        {data.fields.filter((entry) => entry.group === 'smart').map(field)}
      </fieldset>
    </FormDialog>
  );
}
