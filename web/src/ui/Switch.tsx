// An on/off switch with its visible label and an optional hint; `name` is
// its accessible name when that differs from the label.
//   <Switch label="Keep a readable copy" checked={on} onChange={setOn} hint="…" />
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
  const hintId = useId();
  return (
    <div className="switch-row">
      <button
        type="button"
        role="switch"
        className="switch"
        aria-checked={checked}
        aria-label={name ?? label}
        aria-describedby={hint ? hintId : undefined}
        disabled={disabled}
        onClick={() => onChange(!checked)}
      >
        <span className="switch-knob" aria-hidden="true" />
      </button>
      <div>
        <span className="switch-label" aria-hidden="true">
          {label}
        </span>
        {hint && (
          <p id={hintId} className="field-hint">
            {hint}
          </p>
        )}
      </div>
    </div>
  );
}
