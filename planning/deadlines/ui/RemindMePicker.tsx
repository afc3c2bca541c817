// "Remind me": the counter, a chip per preset or chosen lead day (pressing
// toggles it) and "Other: days before" with "Add". The core normalises the
// list after every change and words the refusals.
import { useId, useState } from 'react';
import { call } from '@web/bridge';
import type { DeadlineRemindMe } from '@web/generated/views';
import { Field } from '@web/ui/Field';

interface Props {
  initial: DeadlineRemindMe;
  note: string;
  onChange: (values: number[]) => void;
}

export function RemindMePicker({ initial, note, onChange }: Props) {
  const labelId = useId();
  const [state, setState] = useState(initial);
  const [other, setOther] = useState('');
  const change = async (params: { toggle: number } | { add: string }) => {
    const next = await call('deadlines.remindMe', { values: state.values, ...params });
    setState(next);
    onChange(next.values);
    if ('add' in params && !next.error) setOther('');
  };

  return (
    <div className="remind-me" role="group" aria-labelledby={labelId}>
      <div className="link-picker-head">
        <span id={labelId} className="field-label">
          Remind me
        </span>
        <span className="muted">{state.counter}</span>
      </div>
      <div className="remind-me-chips">
        {state.chips.map((chip) => (
          <button
            key={chip.value}
            type="button"
            className={`remind-me-chip${chip.on ? ' remind-me-chip-on' : ''}`}
            aria-pressed={chip.on}
            onClick={() => void change({ toggle: chip.value })}
          >
            {chip.label}
          </button>
        ))}
      </div>
      <Field
        label="Other: days before"
        error={state.error ?? undefined}
        trailing={
          <button type="button" className="button button-secondary" onClick={() => void change({ add: other })}>
            Add
          </button>
        }
      >
        {(props) => (
          <input
            {...props}
            className="input"
            inputMode="numeric"
            value={other}
            onChange={(event) => setOther(event.target.value)}
            onKeyDown={(event) => {
              if (event.key !== 'Enter') return;
              event.preventDefault();
              void change({ add: other });
            }}
          />
        )}
      </Field>
      <p className="muted">{note}</p>
    </div>
  );
}
