// The application root: runs start-up in the core's session, wears the theme,
// reports activity for auto-lock, and shows the screen for the session state.
import { Suspense, lazy, useEffect } from 'react';
import { on } from './bridge';
import { queryClient } from './queries';
import { loadApp, loadedApp, prefetchUnlocked } from './appChunk';
import { BusyIndicator } from './ui/Spinner';
import { useNotices } from './ui/Notices';
import { useTheme } from './ui/theme';
import { reportActivity } from './session/activity';
import { SetupScreen } from './session/SetupScreen';
import { UnlockScreen } from './session/UnlockScreen';
import { StartupError } from './session/StartupError';
import { sessionKey, showSessionStatus, useSessionState } from './session/sessionState';

// A chunk that has already arrived (it loads while the password is typed) is
// handed over at once through a thenable that resolves synchronously: React
// then renders the app without a Suspense fallback, which it would keep on
// screen for at least 300 ms.
const App = lazy(() => {
  const ready = loadedApp();
  if (!ready) return loadApp().then((chunk) => ({ default: chunk.App }));
  const module = { default: ready.App };
  const now = { then: (resolve: (value: typeof module) => void) => resolve(module) };
  return now as unknown as Promise<typeof module>;
});

// Queries that hold no record data and may stay cached while locked.
const KEPT_WHILE_LOCKED = /^(settings|format|app)\./;

export function Root() {
  useTheme();
  const session = useSessionState();
  const status = session.data?.status;

  const notices = useNotices();
  // What the core finds on its own (a damaged data file) reaches the user as a notice.
  useEffect(
    () =>
      on('notice', (event) => (event.kind === 'error' ? notices.error(event.message) : notices.info(event.message))),
    [notices],
  );

  useEffect(
    () =>
      on('session', (event) => {
        if (event.status === 'reconnected') void queryClient.invalidateQueries({ queryKey: sessionKey });
        else showSessionStatus(event.status);
      }),
    [],
  );

  useEffect(() => {
    if (status === 'unlocked') {
      prefetchUnlocked();
      return reportActivity();
    }
    // Nothing decrypted stays in this page while the data is not open.
    queryClient.removeQueries({
      predicate: (q) => q.queryKey[0] === 'bridge' && !KEPT_WHILE_LOCKED.test(String(q.queryKey[1])),
    });
    return undefined;
  }, [status]);

  if (session.isError) return <StartupError message={session.error.message} unreachable />;
  switch (status) {
    case 'error':
      return <StartupError message={session.data?.error ?? ''} />;
    case 'setup':
      return <SetupScreen />;
    case 'locked':
      return <UnlockScreen />;
    case 'unlocked':
      return (
        <Suspense fallback={<Opening />}>
          <App />
        </Suspense>
      );
    default:
      return <Opening />;
  }
}

function Opening() {
  return (
    <main className="lock-page">
      <BusyIndicator label="Opening Quorbit" />
    </main>
  );
}
