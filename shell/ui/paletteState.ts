// The command palette's one piece of state: whether it is open, and the text
// it opens with (empty, or the query a refused create keeps). The search
// buttons, Command+K and the palette itself change it.
import { useSyncExternalStore } from 'react';

interface PaletteState {
  open: boolean;
  /** Bumped on every opening, so the box starts from `query` again. */
  opening: number;
  query: string;
}

let state: PaletteState = { open: false, opening: 0, query: '' };
const listeners = new Set<() => void>();
const set = (next: PaletteState) => {
  state = next;
  listeners.forEach((listener) => listener());
};
const subscribe = (listener: () => void) => {
  listeners.add(listener);
  return () => void listeners.delete(listener);
};

export const palette = {
  open: (query = '') => set({ open: true, opening: state.opening + 1, query }),
  close: () => set({ ...state, open: false, query: '' }),
  toggle: () => (state.open ? palette.close() : palette.open()),
  use: () => useSyncExternalStore(subscribe, () => state),
};

/** "⌘K" on Apple platforms, "Ctrl+K" elsewhere. */
export function shortcutLabel(): string {
  return /Mac|iPhone|iPad|iPod/.test(navigator.platform || navigator.userAgent) ? '⌘K' : 'Ctrl+K';
}
