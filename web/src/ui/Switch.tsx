// An on/off switch with its label and an optional hint; the change is the
// caller's to save (it may refuse and leave `checked` as it was).
// `name` is its accessible name when that differs from the visible label.
//   <Switch label="Remind me to back up" checked={on} onChange={(next) => save(next)} hint="…" />
import { useId } from 'react';

interface SwitchProps {
  label: string;
  name?: string;
  checked: boolean;
  onChange: (checked: boolean) => void;
  hint?: string;
  disabled?: boolean;
}

export function Switch({ label, name, checked, onChange, hint, disabled }: SwitchProps) {
  const id = useId();
  return (
    <div className="switch-row">
      <div className="switch-text">
        <label htmlFor={id} className="field-label">
          {label}
        </label>
        {hint && (
          <p id={`${id}-hint`} className="field-hint">
            {hint}
          </p>
        )}
      </div>
      <input
        id={id}
        type="checkbox"
        role="switch"
        className="switch"
        checked={checked}
        disabled={disabled}
        aria-label={name}
        aria-describedby={hint ? `${id}-hint` : undefined}
        onChange={(event) => onChange(event.target.checked)}
      />
    </div>
  );
}
