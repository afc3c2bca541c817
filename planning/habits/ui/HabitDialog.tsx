// The habit dialog ("New habit" / "Edit habit"): name, icon, colour and how
// often. The core checks the form as typed and words the summary line and
// the counter; on save the dialog closes, on failure it stays open.
import { call } from '@web/bridge';
import type { HabitForm, HabitsCheckForm, HabitsEditor } from '@web/generated/views';
import { ChoiceField } from '@web/ui/ChoiceField';
import { FormDialog } from '@web/ui/FormDialog';
import { useNotices } from '@web/ui/Notices';
import { SwatchChoice } from '@web/ui/SwatchChoice';
import { TextField } from '@web/ui/TextField';
import { useCoreForm } from '@web/ui/useCoreForm';
import { editorQuery } from './habitsApi';
import { habitDialog } from './habitDialog';
import { useEditor } from '@web/ui/useEditor';

interface Props {
  /** Asks to delete the habit being edited (the dialog has closed). */
  onDelete: (habitId: string) => void;
}

/** Shows the habit dialog while one is open (see habitDialog). */
export function HabitDialogHost({ onDelete }: Props) {
  const target = habitDialog.use();
  if (!target) return null;
  return <HabitDialog key={target.habitId ?? 'new'} habitId={target.habitId} onDelete={onDelete} />;
}

function HabitDialog({ habitId, onDelete }: Props & { habitId?: string }) {
  const data = useEditor(editorQuery(habitId), habitDialog.close);
  return data ? <HabitFormDialog data={data} onDelete={onDelete} /> : null;
}

function HabitFormDialog({ data, onDelete }: Props & { data: HabitsEditor }) {
  const notices = useNotices();
  const habitId = data.habitId;
  const form = useCoreForm<HabitForm, HabitsCheckForm>(
    data.form,
    (typed) => call('habits.checkForm', { form: typed }),
    async (typed) => {
      const result = await call('habits.saveForm', { form: typed, habitId });
      notices.success(result.notice);
      habitDialog.close();
    },
    'Could not save the habit.',
  );
  const { name, icon, color, type, days, times } = form.form;
  const toggleDay = (day: number) =>
    form.set('days', days.includes(day) ? days.filter((d) => d !== day) : [...days, day]);

  return (
    <FormDialog
      editor={data}
      form={form}
      onClose={habitDialog.close}
      className="habit-form"
      actions={
        habitId && (
          <button
            type="button"
            className="button button-danger"
            disabled={form.busy}
            onClick={() => {
              habitDialog.close();
              onDelete(habitId);
            }}
          >
            Delete
          </button>
        )
      }
    >
      <TextField
        label="Name"
        placeholder="e.g. Read 20 minutes"
        autoFocus={!habitId}
        value={name}
        onChange={(value) => form.set('name', value)}
        error={form.error('name')}
      />
      <SwatchChoice
        legend="Icon"
        name="habit-icon"
        className="list-colors habit-icons"
        choices={data.icons}
        value={icon}
        onChange={(value) => form.set('icon', value)}
        render={(choice) => <span aria-hidden="true">{choice}</span>}
        error={form.error('icon')}
      />
      <SwatchChoice
        legend="Colour"
        name="habit-color"
        choices={data.colors}
        value={color}
        onChange={(value) => form.set('color', value)}
        error={form.error('color')}
      />
      <ChoiceField label="How often" choices={data.types} value={type} onChange={(value) => form.set('type', value)} />
      {type === 'weekdays' && (
        <div role="group" aria-label="On these days" className="habit-days">
          {data.weekdays.map((day) => (
            <button
              key={day.value}
              type="button"
              className={`habit-day${days.includes(day.value) ? ' habit-day-on' : ''}`}
              aria-pressed={days.includes(day.value)}
              onClick={() => toggleDay(day.value)}
            >
              {day.label}
            </button>
          ))}
          {form.error('days') && <p className="field-error">{form.error('days')}</p>}
        </div>
      )}
      {type === 'perWeek' && (
        <div className="habit-times">
          <button
            type="button"
            className="button button-secondary"
            disabled={times <= data.timesMin}
            onClick={() => form.set('times', times - 1)}
          >
            Fewer times
          </button>
          <output aria-live="polite">{form.checked?.timesText}</output>
          <button
            type="button"
            className="button button-secondary"
            disabled={times >= data.timesMax}
            onClick={() => form.set('times', times + 1)}
          >
            More times
          </button>
          {form.error('times') && <p className="field-error">{form.error('times')}</p>}
        </div>
      )}
      {form.checked?.summary && <p className="habit-summary muted">{form.checked.summary}</p>}
    </FormDialog>
  );
}
