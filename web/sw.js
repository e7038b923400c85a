// Keeps every file the app fetched, so it starts and plays offline after the first visit.
// The build stamps the version; a new one starts a fresh cache and drops the old.
'use strict';
const CACHE = 'playpacks-@VERSION@';
const SHELL = ['./', 'loader.js', 'playpacks.js', 'playpacks.wasm', 'content-index.json',
               'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith('playpacks-') && n !== CACHE)
                                    .map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

async function keep(request, response) {
  if (response.ok) await (await caches.open(CACHE)).put(request, response.clone());
  return response;
}

// The page and its program: the newest when online, the kept one offline. The page's query is
// the app's command line, not another page.
async function networkFirst(request) {
  try {
    return await keep(request, await fetch(request));
  } catch (offline) {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, {ignoreSearch: request.mode === 'navigate'});
    if (hit) return hit;
    throw offline;
  }
}

// Content files never change under one version.
async function cacheFirst(request) {
  const hit = await (await caches.open(CACHE)).match(request);
  return hit || keep(request, await fetch(request));
}

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const content = url.pathname.includes('/content/');
  event.respondWith(content ? cacheFirst(request) : networkFirst(request));
});
