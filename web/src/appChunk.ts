// The unlocked app is a chunk of its own: the lock screens paint without it
// (or the drag and drop, icons and module screens it brings), and it starts
// loading while the password is typed.
import { callTogether, type MethodAnswering } from './bridge';
import type { SessionState } from './generated/views';
import type { QueryKey } from '@tanstack/react-query';
import { queryClient, requestOf } from './queries';

type AppChunk = typeof import('./App');

let loaded: AppChunk | null = null;
let loading: Promise<AppChunk> | null = null;

export function loadApp(): Promise<AppChunk> {
  loading ??= import('./App').then((chunk) => (loaded = chunk));
  return loading;
}

/** The chunk once it has arrived. */
export function loadedApp(): AppChunk | null {
  return loaded;
}

/** Asks for the dashboard's data as soon as the data is open (see prefetchToday). */
export function prefetchUnlocked(): void {
  void loadApp().then((chunk) => chunk.prefetchToday());
}

type Query = { queryKey: QueryKey };

// Each query with its answer on the way.
function askTogether(queries: Query[], answers: Promise<unknown>[]) {
  // Answered while still locked they say so: nothing to keep.
  answers.forEach((answer) => answer.catch(() => undefined));
  return queries.map((query, i) => ({ query, answer: answers[i] }));
}

/** Runs a call that opens the data (unlock, setup) with the queries of the
 * app's first frame in one message, which the core answers in order; their
 * answers are in the cache before the app draws, so Today draws complete.
 * A chunk still on its way asks them as soon as it arrives. */
export async function openingCall(method: MethodAnswering<SessionState>, params: object): Promise<SessionState> {
  const queries = loaded?.firstFrameQueries() ?? [];
  const [opened, ...answers] = callTogether([{ method, params }, ...queries.map((q) => requestOf(q.queryKey))]);
  const ahead = loaded
    ? Promise.resolve(askTogether(queries, answers))
    : loadApp().then((chunk) => {
        const later = chunk.firstFrameQueries();
        return askTogether(later, callTogether(later.map((q) => requestOf(q.queryKey))));
      });
  const state = (await opened) as SessionState;
  if (state.status === 'unlocked') {
    for (const { query, answer } of await ahead.catch(() => [])) {
      const value = await answer.then(
        (data) => ({ data }),
        () => null,
      );
      if (value) queryClient.setQueryData(query.queryKey, value.data);
    }
  }
  return state;
}
