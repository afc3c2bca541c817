// Which habit dialog is open, for any screen: the page, the dashboard card
// or the command palette open it, the one <HabitDialogHost /> on screen
// shows it. Nothing when closed; `habitId` when editing.
import { useSyncExternalStore } from 'react';

export interface HabitDialogTarget {
  habitId?: string;
}

let current: HabitDialogTarget | null = null;
const listeners = new Set<() => void>();

function set(next: HabitDialogTarget | null) {
  current = next;
  listeners.forEach((listener) => listener());
}

export const habitDialog = {
  open: (target: HabitDialogTarget = {}) => set(target),
  close: () => set(null),
};

export function useHabitDialog(): HabitDialogTarget | null {
  return useSyncExternalStore(
    (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    () => current,
  );
}
