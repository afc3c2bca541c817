// The weekly check-in: the manual key results' numbers, confidence, what went
// well, the blocker and the one next step (made a linked task when asked).
// The core checks the numbers and saves it all as one operation.
import { useId } from 'react';
import { call } from '@web/bridge';
import type { CheckinForm, GoalsCheckinEditor } from '@web/generated/views';
import { bridgeQuery } from '@web/queries';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { Switch } from '@web/ui/Switch';
import { TextField } from '@web/ui/TextField';
import { useCoreForm, type CoreCheck } from '@web/ui/useCoreForm';
import { GOAL_TABLES } from './goalsApi';
import { useEditor } from '@web/ui/useEditor';

interface Props {
  goalId: string;
  onClose: () => void;
}

export function CheckinDialog({ goalId, onClose }: Props) {
  const data = useEditor(bridgeQuery('goals.checkinEditor', { goalId }, GOAL_TABLES), onClose);
  return data ? <CheckinFormDialog goalId={goalId} data={data} onClose={onClose} /> : null;
}

function CheckinFormDialog({ goalId, data, onClose }: Props & { data: GoalsCheckinEditor }) {
  const notices = useNotices();
  const sliderId = useId();
  const form = useCoreForm<CheckinForm, CoreCheck, `kr:${string}`>(
    data.form,
    null,
    async (typed) => {
      const result = await call('goals.saveCheckin', { goalId, form: typed });
      notices.success(result.notice);
      onClose();
    },
    'Could not save the check-in.',
    data.keyResults.map((kr) => `kr:${kr.id}` as const),
  );
  const f = form.form;
  return (
    <FormDialog editor={data} form={form} onClose={onClose} className="goal-form">
      {data.keyResults.map((kr) => (
        <TextField
          key={kr.id}
          label={kr.label}
          hint={kr.hint}
          inputMode="decimal"
          value={f.krValues[kr.id] ?? ''}
          onChange={(value) => form.set('krValues', { ...f.krValues, [kr.id]: value })}
          error={form.error(`kr:${kr.id}`)}
        />
      ))}
      <div className="field">
        <label htmlFor={sliderId} className="field-label">
          How confident are you? {f.confidence} out of 10
        </label>
        <input
          id={sliderId}
          type="range"
          min={1}
          max={10}
          value={f.confidence}
          onChange={(event) => form.set('confidence', Number(event.target.value))}
        />
      </div>
      <TextField
        label="What went well?"
        rows={2}
        value={f.wentWell}
        onChange={(value) => form.set('wentWell', value)}
        error={form.error('wentWell')}
      />
      <TextField
        label="Biggest blocker"
        rows={2}
        value={f.blocker}
        onChange={(value) => form.set('blocker', value)}
        error={form.error('blocker')}
      />
      <TextField
        label="The one next step"
        value={f.nextStep}
        onChange={(value) => form.set('nextStep', value)}
        error={form.error('nextStep')}
      />
      {f.nextStep.trim() !== '' && (
        <Switch label="Add it as a task now" checked={f.addTask} onChange={(checked) => form.set('addTask', checked)} />
      )}
    </FormDialog>
  );
}
