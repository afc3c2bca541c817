// The n and / keys of the task pages: n opens a new task, / focuses the
// search. Only the plain key (no Command, Control or Alt; Shift+n does
// nothing), never while typing in a field or while a dialog is open.
import { useEffect, useEffectEvent } from 'react';

function typingOrInDialog(target: EventTarget | null): boolean {
  if (document.querySelector('[role="dialog"], [role="alertdialog"]')) return true;
  const el = target as HTMLElement | null;
  if (!el || !el.tagName) return false;
  return el.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(el.tagName);
}

export function useTaskKeys({ onNew, onSearch }: { onNew: () => void; onSearch: () => void }) {
  const onKey = useEffectEvent((event: KeyboardEvent) => {
    if (event.metaKey || event.ctrlKey || event.altKey || typingOrInDialog(event.target)) return;
    if (event.key === 'n') {
      event.preventDefault();
      onNew();
    } else if (event.key === '/') {
      event.preventDefault();
      onSearch();
    }
  });
  useEffect(() => {
    const listener = (event: KeyboardEvent) => onKey(event);
    document.addEventListener('keydown', listener);
    return () => document.removeEventListener('keydown', listener);
  }, []);
}
