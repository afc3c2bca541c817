// The n and / keys of the task pages: n opens a new task, / focuses the
// search. Only the plain key (no Command, Control or Alt; Shift+n does
// nothing), never while typing in a field or while a dialog is open.
import { useEffect, useRef } from 'react';

function typingOrInDialog(target: EventTarget | null): boolean {
  if (document.querySelector('[role="dialog"], [role="alertdialog"]')) return true;
  const el = target as HTMLElement | null;
  if (!el || !el.tagName) return false;
  return el.isContentEditable || ['INPUT', 'TEXTAREA', 'SELECT'].includes(el.tagName);
}

export function useTaskKeys({ onNew, onSearch }: { onNew: () => void; onSearch: () => void }) {
  const handlers = useRef({ onNew, onSearch });
  handlers.current = { onNew, onSearch };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.metaKey || event.ctrlKey || event.altKey || typingOrInDialog(event.target)) return;
      if (event.key === 'n') {
        event.preventDefault();
        handlers.current.onNew();
      } else if (event.key === '/') {
        event.preventDefault();
        handlers.current.onSearch();
      }
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, []);
}
