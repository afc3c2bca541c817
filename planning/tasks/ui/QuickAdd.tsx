// A one-line task entry: type a title and press Enter (or "Add", shown once
// something is typed). The core applies the view's list, date and tag.
import { useState, type FormEvent } from 'react';
import { call } from '@web/bridge';
import { useNotices } from '@web/ui/Notices';

interface Props {
  placeholder: string;
  /** What the core needs to preset the task: view or listId, tag, forToday. */
  params: Record<string, unknown>;
  label?: string;
}

export function QuickAdd({ placeholder, params, label = placeholder }: Props) {
  const notices = useNotices();
  const [title, setTitle] = useState('');
  const [busy, setBusy] = useState(false);

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!title.trim() || busy) return;
    setBusy(true);
    try {
      const result = await call<{ notice: string }>('tasks.quickAdd', { ...params, title });
      setTitle('');
      notices.success(result.notice);
    } catch (error) {
      notices.failure(error, 'Could not add the task.');
    } finally {
      setBusy(false);
    }
  };

  return (
    <form className="quick-add" onSubmit={(e) => void submit(e)}>
      <input
        className="input"
        aria-label={label}
        placeholder={placeholder}
        value={title}
        onChange={(e) => setTitle(e.target.value)}
      />
      {title.trim() !== '' && (
        <button type="submit" className="button button-primary" disabled={busy}>
          Add
        </button>
      )}
    </form>
  );
}
