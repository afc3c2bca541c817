// The unlocked app is a chunk of its own: the lock screens paint without it
// (or the drag and drop, icons and module screens it brings), and it starts
// loading while the password is typed.
import { callTogether } from './bridge';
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

/** Runs a call that opens the data (unlock, setup) with the queries of the
 * app's first frame in one message, which the core answers in order; their
 * answers are in the cache before the app draws, so Today draws complete. */
export async function openingCall<T extends { status: string }>(method: string, params: object): Promise<T> {
  const queries = loaded?.firstFrameQueries() ?? [];
  const [opened, ...answers] = callTogether([{ method, params }, ...queries.map((q) => requestOf(q.queryKey))]);
  // Still locked, they answer "Quorbit is locked": nothing to keep.
  answers.forEach((answer) => answer.catch(() => undefined));
  const state = (await opened) as T;
  if (state.status === 'unlocked') {
    const settled = await Promise.allSettled(answers);
    settled.forEach((answer, i) => {
      if (answer.status === 'fulfilled') queryClient.setQueryData(queries[i].queryKey, answer.value);
    });
  }
  return state;
}
