// Saves an editor's values while the user types, so nothing waits for a Save
// button. The values are compared as a whole with the last saved ones; a
// change schedules a save 600 ms after the last keystroke, and none is made
// while a field is invalid. A pending change is saved at once when the page
// is hidden or unloaded (then the request outlives the page), when the editor
// goes away (leaving the day or the note: mount one editor per thing edited,
// so it saves to what is left) and when `flush` is called (before a delete).
//   const autosave = useAutosave({ value: form, saved: loaded, valid, save: (v, o) => call('journal.save', …) });
//   <SaveStatusText status={autosave.status} />
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useNotices } from './Notices';

export type SaveStatus = 'idle' | 'pending' | 'saving' | 'saved' | 'error';

export const AUTOSAVE_DELAY_MS = 600;
export const SAVE_FAILED = 'Could not save your changes.';

export interface SaveOptions {
  /** The page is going away: the request must outlive it. */
  keepalive: boolean;
}

interface AutosaveOptions<V> {
  value: V;
  /** The values as loaded when the editor opened. */
  saved: V;
  valid: boolean;
  save: (value: V, options: SaveOptions) => Promise<unknown>;
}

// What the last save came to, with the values it was about.
type Outcome = { phase: 'none' | 'saving' | 'saved' | 'error'; text: string };

export function useAutosave<V>({ value, saved, valid, save }: AutosaveOptions<V>) {
  const notices = useNotices();
  const text = useMemo(() => JSON.stringify(value), [value]);
  const [savedText, setSavedText] = useState(() => JSON.stringify(saved));
  const [outcome, setOutcome] = useState<Outcome>({ phase: 'none', text: '' });
  const latest = useRef({ text, value, valid });
  const lastSaved = useRef(savedText);
  const write = useRef(save);
  const timer = useRef<number | undefined>(undefined);
  const running = useRef<Promise<void>>(Promise.resolve());
  const failureShown = useRef(false);
  const mounted = useRef(true);

  const report = useCallback((next: Outcome) => {
    if (mounted.current) setOutcome(next);
  }, []);

  // Saves run one after another, each with the values of its own moment.
  const flush = useCallback(
    (options: SaveOptions = { keepalive: false }): Promise<void> => {
      window.clearTimeout(timer.current);
      timer.current = undefined;
      running.current = running.current.then(async () => {
        const { text: current, value: values, valid: ok } = latest.current;
        if (!ok || current === lastSaved.current) return;
        report({ phase: 'saving', text: current });
        try {
          await write.current(values, options);
          lastSaved.current = current;
          failureShown.current = false;
          if (mounted.current) setSavedText(current);
          report({ phase: 'saved', text: current });
        } catch {
          // The values stay unsaved, so the next change or flush tries again.
          report({ phase: 'error', text: current });
          if (!failureShown.current) notices.error(SAVE_FAILED);
          failureShown.current = true;
        }
      });
      return running.current;
    },
    [notices, report],
  );

  useEffect(() => {
    write.current = save;
  });

  useEffect(() => {
    latest.current = { text, value, valid };
    window.clearTimeout(timer.current);
    timer.current = undefined;
    if (valid && text !== lastSaved.current) timer.current = window.setTimeout(() => void flush(), AUTOSAVE_DELAY_MS);
  }, [text, value, valid, flush]);

  useEffect(() => {
    const hidden = () => {
      if (document.visibilityState === 'hidden') void flush({ keepalive: true });
    };
    const unload = () => void flush({ keepalive: true });
    document.addEventListener('visibilitychange', hidden);
    window.addEventListener('pagehide', unload);
    mounted.current = true;
    return () => {
      document.removeEventListener('visibilitychange', hidden);
      window.removeEventListener('pagehide', unload);
      mounted.current = false;
      // Leaving the editor: what was typed goes to the thing being left.
      void flush();
    };
  }, [flush]);

  let status: SaveStatus = 'idle';
  if (!valid) status = 'idle';
  else if (outcome.phase === 'saving') status = 'saving';
  else if (outcome.phase === 'error' && outcome.text === text) status = 'error';
  else if (text !== savedText) status = 'pending';
  else if (outcome.phase === 'saved') status = 'saved';
  return { status, flush };
}
