// The unlocked app is a chunk of its own: the lock screens paint without it
// (or the drag and drop, icons and module screens it brings), and it starts
// loading while the password is typed.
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
