// A row of round swatches to pick one from (colours, icons): radio buttons
// in a labelled group, each named by its value or its own label.
//   <SwatchChoice legend="Colour" name="list-color" choices={data.colors} value={form.color}
//                 onChange={(c) => set('color', c)} />
import type { ReactNode } from 'react';

interface SwatchChoiceProps {
  legend: string;
  /** The radio group's name, unique in the form. */
  name: string;
  choices: readonly string[];
  value: string;
  onChange: (value: string) => void;
  /** A colour swatch shows the colour; any other shows this. */
  render?: (choice: string) => ReactNode;
  className?: string;
  error?: string;
}

export function SwatchChoice({ legend, name, choices, value, onChange, render, className = 'list-colors', error }: SwatchChoiceProps) {
  return (
    <fieldset className={className}>
      <legend className="field-label">{legend}</legend>
      {choices.map((choice) => (
        <label
          key={choice}
          className={`list-color${value === choice ? ' list-color-chosen' : ''}`}
          style={render ? undefined : { background: choice }}
        >
          <input type="radio" name={name} value={choice} aria-label={choice} checked={value === choice} onChange={() => onChange(choice)} />
          {render?.(choice)}
        </label>
      ))}
      {error && (
        <p className="field-error" role="alert">
          {error}
        </p>
      )}
    </fieldset>
  );
}
