// Offline worker: keeps this build's application files so the installed web
// app starts without a network. It never caches user data: /api/ (the sync
// server) and /ipc/ (the core's bridge) always go to the network.
// The build fills in CACHE_NAME and CACHED_FILES.
const CACHE_NAME = __CACHE_NAME__;
const CACHED_FILES = __CACHED_FILES__;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE_NAME)
      .then((cache) => cache.addAll(CACHED_FILES))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith('quorbit-') && name !== CACHE_NAME)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// caches.match with a cache name never creates that cache, unlike caches.open:
// an older worker still serving a page during an update must not bring back
// the cache the new one just deleted.
function fromThisBuild(request, options = {}) {
  return caches.match(request, { ...options, cacheName: CACHE_NAME });
}

function startPageFromCache() {
  return fromThisBuild('./', { ignoreSearch: true }).then((response) => response || Response.error());
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (url.pathname.startsWith('/api/') || url.pathname.startsWith('/ipc/')) return;

  if (request.mode === 'navigate') {
    // Network first, so a new build reaches open windows. A plain static
    // server (the web build) knows no app routes: its 404 gets the start page.
    event.respondWith(
      fetch(request)
        .then((response) => (response.status === 404 ? startPageFromCache() : response))
        .catch(startPageFromCache),
    );
    return;
  }
  event.respondWith(fromThisBuild(request).then((cached) => cached || fetch(request)));
});
