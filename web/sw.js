// The service worker: keeps the site's own files, listed at build time, so
// that after one visit the page loads and works without a network. It
// stores nothing of the student's and asks no one else for anything.
/* global SiteVersion, SiteFiles */

const CacheName = `stevnaro-${SiteVersion}`;

// Where the browser can, it takes the page and its files from the cache
// itself, without waking this worker or waiting for it. A page opened with
// a query still comes through the fetch handler below.
const Routes = [
  {
    condition: { requestMode: 'navigate', urlPattern: { pathname: '*', search: '' } },
    source: { cacheName: CacheName },
  },
  { condition: { not: { requestMode: 'navigate' } }, source: { cacheName: CacheName } },
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    Promise.all([
      caches.open(CacheName).then((cache) => cache.addAll(SiteFiles)),
      event.addRoutes?.(Routes).catch(() => {}),
    ]).then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name !== CacheName).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

// Opened once for the worker's life, not once per request.
let kept = null;

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  kept ??= caches.open(CacheName);
  // A page opened with a query ("/?fra=mail") is the kept page. The page's
  // own requests carry none and are looked up by their exact address: a
  // lookup that ignores the query reads every entry of the cache.
  const key = request.mode === 'navigate' ? url.origin + url.pathname : request;
  event.respondWith(
    kept.then((cache) => cache.match(key)).then((found) => found ?? fetch(request)),
  );
});
