// The repeat part of the task editor: the repeat choice, for a custom rule
// the interval, unit and weekdays, then how it ends and the core's summary
// line. Choices and weekday names come from the core.
import { ChoiceField, type Choice } from '@web/ui/ChoiceField';
import { DateField } from '@web/ui/DateField';
import { Field } from '@web/ui/Field';
import { TextField } from '@web/ui/TextField';
import { WeekdayPicker } from '@web/ui/WeekdayPicker';
import type { EditorData, TaskFormState } from './TaskEditor';

interface Props {
  editor: TaskFormState;
  choices: Record<'repeat' | 'unit' | 'endType', Choice[]>;
  weekdays: EditorData['weekdays'];
}

export function RepeatFields({ editor, choices, weekdays }: Props) {
  const { form, set, error, checked } = editor;
  return (
    <>
      <ChoiceField
        label="Repeat"
        choices={choices.repeat}
        value={form.repeat}
        onChange={(value) => set('repeat', value)}
      />
      {form.repeat === 'custom' && (
        <div className="task-editor-custom">
          <div className="task-editor-pair">
            <TextField
              label="Every"
              inputMode="numeric"
              value={form.interval}
              onChange={(value) => set('interval', value)}
              error={error('interval')}
            />
            <ChoiceField
              label="Unit"
              choices={choices.unit}
              value={form.unit}
              onChange={(value) => set('unit', value)}
            />
          </div>
          {form.unit === 'weekly' && (
            <WeekdayPicker
              label="Days of the week"
              days={weekdays}
              value={form.weekdays}
              onChange={(days) => set('weekdays', days)}
            />
          )}
        </div>
      )}
      {form.repeat !== 'never' && (
        <>
          <ChoiceField
            label="Ends"
            choices={choices.endType}
            value={form.endType}
            onChange={(value) => set('endType', value)}
          />
          {form.endType === 'onDate' && (
            <Field label="End date" error={error('endDate')}>
              {(props) => (
                <DateField
                  id={props.id}
                  value={form.endDate}
                  clearable={false}
                  placeholder="Pick a date"
                  onChange={(d) => set('endDate', d)}
                />
              )}
            </Field>
          )}
          {form.endType === 'afterCount' && (
            <TextField
              label="Number of times"
              inputMode="numeric"
              value={form.endCount}
              onChange={(value) => set('endCount', value)}
              error={error('endCount')}
            />
          )}
          {checked?.valid && checked.recurrenceLine && (
            <p className="task-editor-repeat-line">{checked.recurrenceLine}</p>
          )}
        </>
      )}
    </>
  );
}
