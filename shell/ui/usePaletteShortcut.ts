// Command+K or Control+K (without Alt or Shift) opens or closes the palette
// from anywhere in the unlocked frame, a text field included. A field that
// has its own meaning for the keys (the note editor's link tool) keeps it.
import { useEffect } from 'react';
import { palette } from './paletteState';

export function usePaletteShortcut() {
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.defaultPrevented || event.altKey || event.shiftKey) return;
      if (!(event.metaKey || event.ctrlKey) || event.key.toLowerCase() !== 'k') return;
      event.preventDefault();
      palette.toggle();
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, []);
}
