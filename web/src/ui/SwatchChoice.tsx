// A row of round swatches to pick one from (colours, icons): radio buttons
// in a labelled group. A choice is a value, or a value with the name it is
// spoken by (colours: "Blue", never "#0A84FF").
//   <SwatchChoice legend="Colour" name="list-color" choices={data.colors} value={form.color}
//                 onChange={(c) => set('color', c)} />
import type { ReactNode } from 'react';

export interface NamedChoice {
  value: string;
  name: string;
}

interface SwatchChoiceProps {
  legend: string;
  /** The radio group's name, unique in the form. */
  name: string;
  choices: readonly (string | NamedChoice)[];
  value: string;
  onChange: (value: string) => void;
  /** A colour swatch shows the colour; any other shows this. */
  render?: (choice: string) => ReactNode;
  className?: string;
  error?: string;
}

export function SwatchChoice({
  legend,
  name,
  choices,
  value,
  onChange,
  render,
  className = 'list-colors',
  error,
}: SwatchChoiceProps) {
  return (
    <fieldset className={className}>
      <legend className="field-label">{legend}</legend>
      {choices.map((entry) => {
        const choice = typeof entry === 'string' ? entry : entry.value;
        const spoken = typeof entry === 'string' ? entry : entry.name;
        return (
          <label
            key={choice}
            className={`list-color${value === choice ? ' list-color-chosen' : ''}`}
            style={render ? undefined : { background: choice }}
          >
            <input
              type="radio"
              name={name}
              value={choice}
              aria-label={spoken}
              checked={value === choice}
              onChange={() => onChange(choice)}
            />
            {render?.(choice)}
          </label>
        );
      })}
      {error && (
        <p className="field-error" role="alert">
          {error}
        </p>
      )}
    </fieldset>
  );
}
