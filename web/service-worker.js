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

// Cache first: the files of one build never change. The page's ?arg=... query does not make
// a different page, so it is ignored when looking up.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
