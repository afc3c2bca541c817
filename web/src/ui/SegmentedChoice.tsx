// One of a few choices as a rounded bar of segments: real radio buttons in a
// fieldset, so arrow keys move between them and the group has a name.
//   <SegmentedChoice label="Show" name="vault-show" choices={data.shows} value={show} onChange={setShow} />
interface Props<V extends string> {
  /** The group's accessible name; also shown above it with `showLabel`. */
  label: string;
  /** The radios' name, unique on the page. */
  name: string;
  choices: readonly { value: string; label: string }[];
  value: V;
  onChange(value: V): void;
  showLabel?: boolean;
  className?: string;
}

export function SegmentedChoice<V extends string>({
  label,
  name,
  choices,
  value,
  onChange,
  showLabel,
  className,
}: Props<V>) {
  return (
    <fieldset className={className ? `segmented ${className}` : 'segmented'} aria-label={label}>
      {showLabel && <legend className="field-label">{label}</legend>}
      {choices.map((choice) => (
        <label key={choice.value} className={value === choice.value ? 'segmented-on' : undefined}>
          <input
            type="radio"
            name={name}
            value={choice.value}
            checked={value === choice.value}
            onChange={() => onChange(choice.value as V)}
          />
          {choice.label}
        </label>
      ))}
    </fieldset>
  );
}
