// A one-line task entry: type a title and press Enter (or "Add", shown once
// something is typed). The core applies the view's list, date and tag.
import { call } from '@web/bridge';
import { useQuickEntry } from '@web/ui/useQuickEntry';

interface Props {
  placeholder: string;
  /** What the core needs to preset the task: view or listId, tag, forToday. */
  params: Record<string, unknown>;
  label?: string;
}

export function QuickAdd({ placeholder, params, label = placeholder }: Props) {
  const entry = useQuickEntry((title) => call('tasks.quickAdd', { ...params, title }), 'Could not add the task.');
  return (
    <form className="quick-add" onSubmit={(e) => void entry.submit(e)}>
      <input
        className="input"
        aria-label={label}
        placeholder={placeholder}
        value={entry.text}
        onChange={(e) => entry.setText(e.target.value)}
      />
      {entry.text.trim() !== '' && (
        <button type="submit" className="button button-primary" disabled={entry.busy}>
          Add
        </button>
      )}
    </form>
  );
}
