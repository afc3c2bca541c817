// The installed web app keeps working offline through /sw.js. Offline workers
// need a secure origin: https, or plain http on this machine's own loopback
// names. The desktop host's own scheme is neither and never installs one.
const LOOPBACK_HOSTS = new Set(['localhost', '127.0.0.1', '[::1]']);

export function registerOfflineWorker(): void {
  if (!('serviceWorker' in navigator)) return;
  const { protocol, hostname } = window.location;
  const allowed = protocol === 'https:' || (protocol === 'http:' && LOOPBACK_HOSTS.has(hostname));
  if (!allowed) return;
  const register = () => {
    navigator.serviceWorker.register('/sw.js').catch(() => {
      // Without the worker the app still works online.
    });
  };
  if (document.readyState === 'complete') register();
  else window.addEventListener('load', register, { once: true });
}
