// A labelled form field with an optional hint and the error message shown at
// it (linked by aria-describedby, aria-invalid set). The child is the input;
// Field passes it the id and description ids through a render function:
//   <Field label="Title" error={errors.title}>
//     {(props) => <input {...props} value={title} onChange={…} />}
//   </Field>
import { useId, type ReactNode } from 'react';

export interface FieldInputProps {
  id: string;
  'aria-describedby'?: string;
  'aria-invalid'?: boolean;
}

interface FieldProps {
  label: string;
  hint?: string;
  error?: string;
  children: (props: FieldInputProps) => ReactNode;
  /** Something drawn after the input inside the same row (a show/hide button). */
  trailing?: ReactNode;
}

export function Field({ label, hint, error, children, trailing }: FieldProps) {
  const id = useId();
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const describedBy = [hint ? hintId : '', error ? errorId : ''].filter(Boolean).join(' ') || undefined;
  return (
    <div className={`field${error ? ' field-invalid' : ''}`}>
      <label htmlFor={id} className="field-label">
        {label}
      </label>
      <div className="field-row">
        {children({ id, 'aria-describedby': describedBy, 'aria-invalid': error ? true : undefined })}
        {trailing}
      </div>
      {hint && (
        <p id={hintId} className="field-hint">
          {hint}
        </p>
      )}
      {error && (
        <p id={errorId} className="field-error">
          {error}
        </p>
      )}
    </div>
  );
}
