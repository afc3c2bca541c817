// Data from the core goes through one query cache. A query names the tables it
// reads; a "changed" event refetches exactly the queries that read a changed
// table, and a new day or a session change refetches everything.
import { QueryClient, queryOptions, type QueryKey } from '@tanstack/react-query';
import { call, on, type CallRequest } from './bridge';
import type { BridgeMethod } from './generated/views';
import { takeEarlyAnswer } from './earlyAnswers';

export const queryClient = new QueryClient({
  defaultOptions: {
    // The core pushes every change, so cached answers stay fresh until told.
    queries: { staleTime: Infinity, retry: false, refetchOnWindowFocus: false },
  },
});

// The answer's type is the one generated from the method's declared shape in
// the core (docs/view-contract.md), so a view without one cannot be queried.
export function bridgeQuery<M extends BridgeMethod>(method: M, params: object = {}, tables: string[] = []) {
  return queryOptions({
    queryKey: ['bridge', method, params, tables] as const,
    queryFn: () => takeEarlyAnswer(method, params) ?? call(method, params),
  });
}

/** The bridge call a bridge query makes. */
export function requestOf(key: QueryKey): CallRequest {
  return { method: String(key[1]), params: key[2] as object };
}

// A query reading ANY_TABLE (counts over all data) is refetched on every change.
export const ANY_TABLE = '*';

export function readsAnyOf(key: QueryKey, tables: string[]): boolean {
  const read = key[0] === 'bridge' ? key[3] : undefined;
  return Array.isArray(read) && read.some((t) => t === ANY_TABLE || tables.includes(t as string));
}

export function connectQueryCacheToCore(): void {
  on('changed', (e) => queryClient.invalidateQueries({ predicate: (q) => readsAnyOf(q.queryKey, e.tables) }));
  on('today', () => queryClient.invalidateQueries());
  // Unlocking changes no answer a page keeps: record answers went at the
  // lock, and settings, formats and app facts do not depend on it.
  on('session', (e) => {
    if (e.status !== 'unlocked') void queryClient.invalidateQueries();
  });
}
