// Seven toggle buttons for the days of a weekly rule, in the order and with
// the names the core gives; the value is the ISO weekdays picked.
//   <WeekdayPicker label="Days of the week" days={data.weekdays} value={form.weekdays} onChange={(d) => set('weekdays', d)} />
import type { Choice } from './ChoiceField';

interface WeekdayPickerProps {
  /** Names the group. */
  label: string;
  days: Choice<number>[];
  value: number[];
  onChange: (days: number[]) => void;
}

export function WeekdayPicker({ label, days, value, onChange }: WeekdayPickerProps) {
  return (
    <div className="weekday-picker" role="group" aria-label={label}>
      {days.map((day) => {
        const on = value.includes(day.value);
        return (
          <button
            key={day.value}
            type="button"
            className={`weekday${on ? ' weekday-on' : ''}`}
            aria-pressed={on}
            onClick={() => onChange(on ? value.filter((d) => d !== day.value) : [...value, day.value])}
          >
            {day.label}
          </button>
        );
      })}
    </div>
  );
}
