// What the first screen needs (is the data locked, which theme, which version)
// is asked by the page's first script, while React and the app are still on
// their way; the query cache then takes each answer once as its first fetch.
import { call } from './bridge';
import type { BridgeAnswer, BridgeMethod } from './generated/views';

const FIRST_SCREEN = ['session.status', 'settings.appearance', 'app.info'];
const answers = new Map<string, Promise<unknown>>();

export function askFirstScreen(): void {
  for (const method of FIRST_SCREEN) {
    const answer = call(method);
    // A failure reaches the person through the query that takes it.
    answer.catch(() => undefined);
    answers.set(method, answer);
  }
}

/** The early answer to a call without parameters, once; later calls go to the core. */
export function takeEarlyAnswer<M extends BridgeMethod>(
  method: M,
  params: object = {},
): Promise<BridgeAnswer<M>> | undefined {
  if (Object.keys(params).length > 0) return undefined;
  const answer = answers.get(method);
  answers.delete(method);
  // Asked by askFirstScreen with this same method.
  return answer as Promise<BridgeAnswer<M>> | undefined;
}
