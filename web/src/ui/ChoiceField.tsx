// A labelled select over the choices the core gives as {value, label} pairs;
// values may be text or numbers and come back as given. Choices with a
// `color` (lists) show the chosen one's dot next to the select.
//   <ChoiceField label="Priority" choices={data.choices.priority} value={form.priority}
//                onChange={(value) => set('priority', value)} />
import { Field } from './Field';

export interface Choice<V extends string | number = string> {
  value: V;
  label: string;
  color?: string;
}

interface ChoiceFieldProps<V extends string | number> {
  label: string;
  choices: Choice<V>[];
  value: V;
  onChange: (value: V) => void;
  hint?: string;
  error?: string;
  disabled?: boolean;
}

export function ChoiceField<V extends string | number>({
  label,
  choices,
  value,
  onChange,
  hint,
  error,
  disabled,
}: ChoiceFieldProps<V>) {
  const dot = choices.find((choice) => choice.value === value)?.color;
  return (
    <Field label={label} hint={hint} error={error}>
      {(props) => {
        const select = (
          <select
            {...props}
            className="input"
            value={String(value)}
            disabled={disabled}
            onChange={(event) => {
              const chosen = choices.find((choice) => String(choice.value) === event.target.value);
              if (chosen) onChange(chosen.value);
            }}
          >
            {choices.map((choice) => (
              <option key={choice.value} value={String(choice.value)}>
                {choice.label}
              </option>
            ))}
          </select>
        );
        if (!dot) return select;
        return (
          <span className="choice-with-dot">
            <span className="color-dot" style={{ background: dot }} aria-hidden="true" />
            {select}
          </span>
        );
      }}
    </Field>
  );
}
