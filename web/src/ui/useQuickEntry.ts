// A one-line entry that sends its text to the core (quick add, "Add a step"):
// blank text is ignored, the core's notice shows, the field empties on success
// and keeps the text on failure.
//   const entry = useQuickEntry((title) => call('tasks.quickAdd', { title }), 'Could not add the task.');
//   <form onSubmit={(e) => void entry.submit(e)}><input value={entry.text} onChange={(e) => entry.setText(e.target.value)} /></form>
import { useState, type FormEvent } from 'react';
import { useNotices } from './Notices';

export function useQuickEntry(send: (text: string) => Promise<{ notice: string }>, failureText: string) {
  const notices = useNotices();
  const [text, setText] = useState('');
  const [busy, setBusy] = useState(false);
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!text.trim() || busy) return;
    setBusy(true);
    try {
      const result = await send(text);
      setText('');
      notices.success(result.notice);
    } catch (error) {
      notices.failure(error, failureText);
    } finally {
      setBusy(false);
    }
  };
  return { text, setText, busy, submit };
}
