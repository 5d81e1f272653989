// Keeps the whole site in the browser's cache so the game starts with no connection after the
// first visit. scripts/web-build writes the build's version and file list in place of the two
// markers; a new build is a new cache, and the old one is dropped once the new one is ready.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'cauldron-clash-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('cauldron-clash-') && k !== CACHE)
        .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The page runs cross-origin isolated, which gives its clock (performance.now) microseconds
// instead of a coarse 5 us step: responses keep or gain the two headers, so that a page served
// by any static server, or from this cache with no connection, is isolated all the same.
// Every file is of this origin, so requiring CORP of subresources blocks nothing.
function isolated(response) {
  if (!response || response.type === 'opaque' || response.status === 0) {
    return response;
  }
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, {
    status: response.status,
    statusText: response.statusText,
    headers,
  });
}

// Cache first: the files of one build never change. The page's ?arg=... query does not make
// a different page, so it is ignored when looking up.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request)))
      .then(isolated));
});
