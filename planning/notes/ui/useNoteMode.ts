// The editor's view ("write", "preview" or "split"), remembered on this
// device; a remembered "split" shows "write" on a narrow window.
import { useState } from 'react';

export type NoteMode = 'write' | 'preview' | 'split';

const MODE_KEY = 'quorapp.noteMode';

function stored(): NoteMode {
  const value = localStorage.getItem(MODE_KEY);
  return value === 'preview' || value === 'split' ? value : 'write';
}

export function useNoteMode(wide: boolean): [NoteMode, (mode: NoteMode) => void] {
  const [mode, setMode] = useState(stored);
  const choose = (next: NoteMode) => {
    localStorage.setItem(MODE_KEY, next);
    setMode(next);
  };
  return [mode === 'split' && !wide ? 'write' : mode, choose];
}
