// Tells the core, which holds the key and runs auto-lock, that someone is
// using this page: pointer presses, key presses, wheel movement and touches
// (at most one report every 5 seconds, the last one never dropped), and every
// change of the page's visibility or focus. The core answers with the session
// state, so a page shown after the limit learns at once that it is locked
// (and it checks "today" then too).
import { call } from '../bridge';
import { showSessionStatus } from './sessionState';

const THROTTLE_MS = 5000;

export function reportActivity(): () => void {
  let lastSent = 0;
  let pending: ReturnType<typeof setTimeout> | null = null;

  const send = () => {
    lastSent = Date.now();
    pending = null;
    call('session.activity')
      .then((state) => showSessionStatus(state.status))
      .catch(() => {});
  };
  const onInput = () => {
    if (pending) return;
    const wait = lastSent + THROTTLE_MS - Date.now();
    if (wait <= 0) send();
    else pending = setTimeout(send, wait);
  };
  const onVisibility = () => {
    call('session.visibility', { visible: document.visibilityState === 'visible' })
      .then((state) => showSessionStatus(state.status))
      .catch(() => {});
  };

  const inputs = ['pointerdown', 'keydown', 'wheel', 'touchstart'] as const;
  for (const name of inputs) window.addEventListener(name, onInput, { capture: true, passive: true });
  document.addEventListener('visibilitychange', onVisibility);
  window.addEventListener('focus', onVisibility);
  return () => {
    window.removeEventListener('focus', onVisibility);
    for (const name of inputs) window.removeEventListener(name, onInput, { capture: true });
    document.removeEventListener('visibilitychange', onVisibility);
    if (pending) clearTimeout(pending);
  };
}
