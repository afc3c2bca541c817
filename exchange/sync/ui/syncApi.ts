// The sync state as the core reports it ({status, label, colour, lastSync,
// pending, ...}), kept fresh by `sync` events, and the defaults of the
// connect and join forms.
import { useQuery } from '@tanstack/react-query';
import { bridgeQuery, queryClient } from '@web/queries';
import type { SyncState } from '@web/generated/views';

export const syncStatusQuery = () => bridgeQuery('sync.status');

export function useSyncState(refreshMs?: number) {
  return useQuery({ ...syncStatusQuery(), refetchInterval: refreshMs });
}

export function storeSyncState(state: SyncState) {
  queryClient.setQueryData(syncStatusQuery().queryKey, state);
}

// The host the app is served from, when that is HTTPS (the server often
// serves both); else nothing.
export function defaultServerAddress(): string {
  return window.location.protocol === 'https:' ? window.location.host : '';
}

export function defaultDeviceName(): string {
  const agent = navigator.userAgent;
  if (/iPhone/.test(agent)) return 'iPhone';
  if (/iPad/.test(agent)) return 'iPad';
  if (/Android/.test(agent)) return 'Android phone';
  if (/Macintosh/.test(agent)) return 'Mac';
  if (/Windows/.test(agent)) return 'Windows PC';
  return 'This device';
}

export const EXAMPLE_HOST = 'sync.example.com';
