// A labelled one-line text input (or a text area with `rows`), its error
// shown at it. The text is kept as typed; the core trims and checks it.
//   <TextField label="Name" value={form.name} onChange={(v) => set('name', v)} error={error('name')} autoFocus />
import type { HTMLAttributes } from 'react';
import { Field } from './Field';

interface TextFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string;
  hint?: string;
  placeholder?: string;
  /** Takes focus first when its dialog opens. */
  autoFocus?: boolean;
  disabled?: boolean;
  inputMode?: HTMLAttributes<HTMLInputElement>['inputMode'];
  rows?: number;
  /** Typing stops at this many characters (the core's limit). */
  maxLength?: number;
  onBlur?: () => void;
}

export function TextField({ label, value, onChange, error, hint, autoFocus, rows, ...rest }: TextFieldProps) {
  return (
    <Field label={label} error={error} hint={hint}>
      {(props) => {
        const common = {
          ...props,
          ...rest,
          className: 'input',
          value,
          'data-autofocus': autoFocus ? '' : undefined,
        };
        return rows ? (
          <textarea {...common} rows={rows} onChange={(e) => onChange(e.target.value)} />
        ) : (
          <input {...common} onChange={(e) => onChange(e.target.value)} />
        );
      }}
    </Field>
  );
}
