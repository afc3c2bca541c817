// The session status as the core reports it, shared by every screen through
// the query cache; `session` events and call results keep it current.
import { queryOptions, useQuery } from '@tanstack/react-query';
import { call, type MethodAnswering } from '../bridge';
import { queryClient } from '../queries';
import { takeEarlyAnswer } from '../earlyAnswers';
import { openingCall, prefetchUnlocked } from '../appChunk';
import type { SessionState } from '../generated/views';

export type { SessionState };
export type SessionStatus = SessionState['status'];

export const sessionKey = ['session'] as const;

export const sessionQuery = queryOptions({
  queryKey: sessionKey,
  queryFn: () => takeEarlyAnswer('session.status') ?? call('session.status'),
});

export function useSessionState() {
  return useQuery(sessionQuery);
}

// Calls that open the data bring the first frame's answers along.
const OPENING = ['session.unlock', 'session.setup'];
let opening = 0;

/** Runs a session.* method and shows its resulting state at once. */
export async function sessionCall(method: MethodAnswering<SessionState>, params: object = {}): Promise<SessionState> {
  let state: SessionState;
  if (OPENING.includes(method)) {
    opening++;
    try {
      state = await openingCall(method, params);
    } finally {
      opening--;
    }
  } else {
    state = await call(method, params);
  }
  // Before the app renders, so Today's answers are on their way meanwhile.
  if (state.status === 'unlocked') prefetchUnlocked();
  queryClient.setQueryData(sessionKey, state);
  return state;
}

export function showSessionStatus(status: string): void {
  // This page's own unlock answers in a moment, with the first frame's data:
  // the app then draws once, complete, instead of empty first.
  if (status === 'unlocked' && opening > 0) return;
  if (['loading', 'error', 'setup', 'locked', 'unlocked'].includes(status)) {
    queryClient.setQueryData(sessionKey, { status: status as SessionStatus });
  }
}
