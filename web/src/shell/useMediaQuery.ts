import { useSyncExternalStore } from 'react';

// True while the media query matches; follows window resizes.
export function useMediaQuery(query: string): boolean {
  return useSyncExternalStore(
    (changed) => {
      const list = window.matchMedia(query);
      list.addEventListener('change', changed);
      return () => list.removeEventListener('change', changed);
    },
    () => window.matchMedia(query).matches,
  );
}

export const WIDE = '(min-width: 768px)';
