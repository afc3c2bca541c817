// Which of a module's dialogs is open, for any screen: a page, a dashboard
// card or the command palette open it, the one host on screen shows it.
// Nothing when closed.
//   export const habitDialog = dialogTarget<{ habitId?: string }>();
//   habitDialog.open({ habitId });  const target = habitDialog.use();
import { useSyncExternalStore } from 'react';

export interface DialogTarget<T> {
  open(target?: T): void;
  close(): void;
  /** The open dialog's target, or null; re-renders on every change. */
  use(): T | null;
}

export function dialogTarget<T extends object>(): DialogTarget<T> {
  let current: T | null = null;
  const listeners = new Set<() => void>();
  const set = (next: T | null) => {
    current = next;
    listeners.forEach((listener) => listener());
  };
  const subscribe = (listener: () => void) => {
    listeners.add(listener);
    return () => void listeners.delete(listener);
  };
  return {
    open: (target = {} as T) => set(target),
    close: () => set(null),
    use: () => useSyncExternalStore(subscribe, () => current),
  };
}
