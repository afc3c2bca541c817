// A password input in a Field. With `onToggleReveal` it gets a button
// "Show password" / "Hide password"; pass the same `revealed` state to
// several fields to show or hide them together. The text is used exactly
// as typed (no trimming, no autocorrect).
//   <PasswordField label="Password" value={pw} onChange={setPw} error={errors.password}
//                  revealed={shown} onToggleReveal={() => setShown(!shown)} inputRef={ref} />
import type { Ref } from 'react';
import { Eye, EyeOff } from 'lucide-react';
import { Field } from './Field';

interface PasswordFieldProps {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string;
  hint?: string;
  revealed?: boolean;
  onToggleReveal?: () => void;
  autoComplete?: 'current-password' | 'new-password';
  autoFocus?: boolean;
  inputRef?: Ref<HTMLInputElement>;
  disabled?: boolean;
}

export function PasswordField({
  label,
  value,
  onChange,
  error,
  hint,
  revealed = false,
  onToggleReveal,
  autoComplete = 'current-password',
  autoFocus,
  inputRef,
  disabled,
}: PasswordFieldProps) {
  const toggle = onToggleReveal && (
    <button
      type="button"
      className="icon-button field-reveal"
      aria-label={revealed ? 'Hide password' : 'Show password'}
      aria-pressed={revealed}
      onClick={onToggleReveal}
    >
      {revealed ? <EyeOff size={18} aria-hidden="true" /> : <Eye size={18} aria-hidden="true" />}
    </button>
  );
  return (
    <Field label={label} error={error} hint={hint} trailing={toggle}>
      {(props) => (
        <input
          {...props}
          ref={inputRef}
          className="input"
          type={revealed ? 'text' : 'password'}
          value={value}
          onChange={(event) => onChange(event.target.value)}
          autoComplete={autoComplete}
          autoCapitalize="off"
          autoCorrect="off"
          spellCheck={false}
          autoFocus={autoFocus}
          disabled={disabled}
        />
      )}
    </Field>
  );
}
