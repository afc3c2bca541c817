// The two settings fields that take typed text: the name (saved on blur or
// Enter when changed) and the custom accent colour (saved with "Apply").
// The core checks both and answers the notice or the refusal.
import { useState, type KeyboardEvent } from 'react';
import { call } from '../bridge';
import { queryClient } from '../queries';
import type { Choice } from '../ui/ChoiceField';
import { Field } from '../ui/Field';
import { useNotices } from '../ui/Notices';
import { errorField, errorMessage } from '../ui/errorMessage';

const NAME_BOX_MAX = 41; // one over the limit, so the limit's sentence can show

function refreshSettings() {
  void queryClient.invalidateQueries({ predicate: (q) => q.queryKey[1] === 'settings.get' });
}

export function NameField({ saved }: { saved: string }) {
  const [name, setName] = useState(saved);
  // What the core holds as far as this field knows, updated as soon as its own
  // save answers: a change typed before the settings are read back is then
  // neither skipped as unchanged nor overwritten by the older value.
  const [stored, setStored] = useState(saved);
  const [seen, setSeen] = useState(saved);
  const [error, setError] = useState<string>();
  const notices = useNotices();

  if (saved !== seen) {
    // Changed elsewhere (a reset, an undo, sync): show it unless the user is mid-edit.
    setSeen(saved);
    setStored(saved);
    if (name === stored) setName(saved);
  }

  const commit = async () => {
    if (name === stored) return;
    try {
      const { notice } = await call('settings.setName', { name });
      setStored(name);
      setError(undefined);
      notices.success(notice);
      refreshSettings();
    } catch (failure) {
      if (errorField(failure)) setError(errorMessage(failure, ''));
      else notices.failure(failure, 'Could not save your name.');
    }
  };

  return (
    <Field label="Your name" hint="Used in the greeting on the Today dashboard. Optional." error={error}>
      {(props) => (
        <input
          {...props}
          className="input"
          value={name}
          maxLength={NAME_BOX_MAX}
          placeholder="Sam"
          onChange={(event) => setName(event.target.value)}
          onBlur={() => void commit()}
          onKeyDown={(event: KeyboardEvent) => {
            if (event.key === 'Enter') void commit();
          }}
        />
      )}
    </Field>
  );
}

interface AccentPickerProps {
  accent: string;
  presets: Choice<string>[];
  onPreset: (accent: string) => void;
}

export function AccentPicker({ accent, presets, onPreset }: AccentPickerProps) {
  const [custom, setCustom] = useState('');
  const [error, setError] = useState<string>();
  const notices = useNotices();

  const apply = async () => {
    try {
      const { notice } = await call('settings.setAccent', { accent: custom });
      setError(undefined);
      notices.success(notice);
      refreshSettings();
    } catch (failure) {
      if (errorField(failure)) setError(errorMessage(failure, ''));
      else notices.failure(failure, 'Could not save settings.');
    }
  };

  return (
    <div role="group" aria-label="Accent colour">
      <p className="field-label">Accent colour</p>
      <div className="accent-swatches" role="group" aria-label="Preset colours">
        {presets.map((preset) => {
          const selected = preset.value.toUpperCase() === accent.toUpperCase();
          return (
            <button
              key={preset.value}
              type="button"
              className="accent-swatch"
              style={{ background: preset.value }}
              aria-pressed={selected}
              aria-label={selected ? `${preset.label} (selected)` : preset.label}
              onClick={() => onPreset(preset.value)}
            />
          );
        })}
      </div>
      <Field label="Custom colour" error={error}>
        {(props) => (
          <>
            <input
              type="color"
              aria-label="Pick a custom colour"
              value={/^#[0-9a-fA-F]{6}$/.test(custom) ? custom : accent}
              onChange={(event) => setCustom(event.target.value.toUpperCase())}
            />
            <input
              {...props}
              className="input"
              value={custom}
              maxLength={7}
              placeholder="#0A84FF"
              onChange={(event) => setCustom(event.target.value)}
            />
            <button type="button" className="button button-secondary" onClick={() => void apply()}>
              Apply
            </button>
          </>
        )}
      </Field>
    </div>
  );
}
