// The library's filter state: kept in memory while the app runs (never
// stored, never in the address), shared by the library and the item page's
// tag buttons. The core applies it.
import { useSyncExternalStore } from 'react';
import type { MediaFilter } from '@web/generated/views';

export const START_FILTER: MediaFilter = { kind: 'all', status: 'all', tag: '', query: '', sort: 'recent' };

let current: MediaFilter = START_FILTER;
const listeners = new Set<() => void>();

export function setMediaFilter(change: Partial<MediaFilter>) {
  current = { ...current, ...change };
  listeners.forEach((listener) => listener());
}

export function clearMediaFilter() {
  setMediaFilter(START_FILTER);
}

/** Everything with this tag (sort kept), as the item page's tag buttons ask. */
export function showTag(tag: string) {
  setMediaFilter({ kind: 'all', status: 'all', tag, query: '' });
}

export function useMediaFilter(): MediaFilter {
  return useSyncExternalStore(
    (listener) => {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    () => current,
  );
}
