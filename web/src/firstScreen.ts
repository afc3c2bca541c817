// Fills the first screen's queries before React's first render from the
// answers boot.ts asked for, so that render already shows the lock screen
// rather than "Opening Quorbit" and then the lock screen.
import { queryClient } from './queries';
import { sessionQuery } from './session/sessionState';
import { appearanceQuery } from './ui/theme';
import { appInfoQuery } from './session/LockFrame';

export function primeFirstScreen(): void {
  void queryClient.prefetchQuery(sessionQuery);
  void queryClient.prefetchQuery(appearanceQuery);
  void queryClient.prefetchQuery(appInfoQuery);
}
