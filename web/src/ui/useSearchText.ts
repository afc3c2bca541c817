// A search box's text, kept per place (a view, a list), which the page
// searches for at once, while the address follows only once typing pauses:
// each address change draws every link on the page again (the sidebar's
// too), which a keystroke should not pay for.
//   const [text, typeSearch] = useSearchText(place, q, (value) => setParams({ q: value }));
import { useEffect, useRef } from 'react';
import { useKeyedState } from './useKeyedState';
import { useStableCallback } from './useStableCallback';

const ADDRESS_PAUSE_MS = 300;

export function useSearchText(place: string, fromAddress: string, toAddress: (text: string) => void) {
  const [text, setText] = useKeyedState(place, fromAddress);
  const pending = useRef<number | undefined>(undefined);
  const follow = useStableCallback(toAddress);
  // What was typed in one place never lands in the address of the next.
  useEffect(() => () => window.clearTimeout(pending.current), [place]);
  const type = (value: string) => {
    setText(value);
    window.clearTimeout(pending.current);
    pending.current = window.setTimeout(() => follow(value), ADDRESS_PAUSE_MS);
  };
  return [text, type] as const;
}
