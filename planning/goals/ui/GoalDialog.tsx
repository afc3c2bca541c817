// The goal dialog ("New goal" / "Edit goal"): name, why, area, time frame
// with its dates, bigger goal, dream, check-in day, colour and the tasks and
// habits it links. The core checks the form and works out the dates of a
// time frame; a new goal's page opens once it is added.
import { useQuery } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { call } from '@web/bridge';
import type { GoalForm, GoalsCheckForm, GoalsEditor, GoalsLinkOptions } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { FormDialog } from '@web/ui/FormDialog';
import { LinkPicker } from '@web/ui/LinkPicker';
import { useNotices } from '@web/ui/Notices';
import { SwatchChoice } from '@web/ui/SwatchChoice';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { editorQuery, linkOptionsQuery } from './goalsApi';
import { useEditor } from '@web/ui/useEditor';

interface Props {
  goalId?: string;
  /** A title to start a new goal with (typed in the command palette). */
  title?: string;
  onClose: () => void;
}

export function GoalDialog({ goalId, title, onClose }: Props) {
  const data = useEditor(editorQuery(goalId, title), onClose);
  const links = useQuery(linkOptionsQuery(goalId));
  if (!data || !links.data) return null;
  return <GoalFormDialog data={data} links={links.data} onClose={onClose} />;
}

function GoalFormDialog({ data, links, onClose }: { data: GoalsEditor; links: GoalsLinkOptions; onClose: () => void }) {
  const notices = useNotices();
  const navigate = useNavigate();
  const form = useCoreForm<GoalForm, GoalsCheckForm>(
    data.form,
    (typed) => call('goals.checkForm', { form: typed }),
    async (typed) => {
      const result = await call('goals.saveForm', {
        form: typed,
        goalId: data.goalId,
      });
      notices.success(result.notice);
      onClose();
      if (result.created) void navigate(`/goals/${result.id}`);
    },
    'Could not save the goal.',
  );
  const f = form.form;
  // The time frame's dates are the core's arithmetic.
  const changeFrame = async (changed: 'timeframe' | 'startDate' | 'deadline', next: GoalForm) => {
    form.update(() => next);
    const frame = await call('goals.timeframe', { form: next, changed });
    form.update((current) => ({ ...current, ...frame }));
  };
  const framed = f.timeframe !== 'none';

  return (
    <FormDialog editor={data} form={form} onClose={onClose} className="goal-form">
      <TextField
        label="Goal"
        placeholder="e.g. Run a half marathon"
        autoFocus={!data.goalId}
        value={f.title}
        onChange={(value) => form.set('title', value)}
        error={form.error('title')}
      />
      <TextField
        label="Why it matters (optional)"
        rows={2}
        value={f.description}
        onChange={(value) => form.set('description', value)}
        error={form.error('description')}
      />
      <ChoiceField
        label="Life area"
        choices={data.areas}
        value={f.areaId}
        onChange={(value) => form.set('areaId', value)}
      />
      <ChoiceField
        label="Time frame"
        choices={data.timeframes}
        value={f.timeframe}
        onChange={(value) => void changeFrame('timeframe', { ...f, timeframe: value })}
      />
      {framed && (
        <Field label="Starts">
          {(props) => (
            <DateField
              id={props.id}
              value={f.startDate}
              placeholder="Start date"
              onChange={(date) => void changeFrame('startDate', { ...f, startDate: date })}
            />
          )}
        </Field>
      )}
      <Field label={framed ? 'Ends' : 'Deadline (optional)'} error={form.error('deadline')}>
        {(props) => (
          <DateField
            id={props.id}
            value={f.deadline}
            placeholder="No deadline"
            onChange={(date) => void changeFrame('deadline', { ...f, deadline: date })}
          />
        )}
      </Field>
      <ChoiceField
        label="Part of a bigger goal"
        choices={data.parents}
        value={f.parentId}
        onChange={(value) => form.set('parentId', value)}
      />
      <ChoiceField
        label="From a dream"
        choices={data.dreams}
        value={f.dreamId}
        onChange={(value) => form.set('dreamId', value)}
      />
      <ChoiceField
        label="Weekly check-in on"
        choices={data.weekdays}
        value={f.checkinDay}
        onChange={(value) => form.set('checkinDay', value)}
      />
      <SwatchChoice
        legend="Colour"
        name="goal-color"
        choices={data.colors}
        value={f.color}
        onChange={(value) => form.set('color', value)}
      />
      <LinkPicker options={links.tasks} value={f.taskIds} onChange={(ids) => form.set('taskIds', ids)} />
      <LinkPicker options={links.habits} value={f.habitIds} onChange={(ids) => form.set('habitIds', ids)} />
    </FormDialog>
  );
}
