// Keeps the app whole offline. Each build has its own cache, named by the version the build
// stamps here. A new version takes over only once its cache holds everything the old one held
// (the program, the start-up content, every pack kept so far): files whose content hash is
// unchanged are copied from the old cache, the rest fetched and checked against the index.
// An update that cannot finish leaves the old version, whole, in charge.
'use strict';
const VERSION = '@VERSION@';
const PREFIX = 'playpacks-';
const CACHE = PREFIX + VERSION;
const INDEX = 'content-index.json';
const HASH_HEADER = 'X-Playpacks-Hash';
const PARALLEL = 6;
const HASH_DIGITS = 20;
// A network that connects but never answers must not keep a kept page from showing.
const NETWORK_WAIT_MS = 3000;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), b => b.toString(16).padStart(2, '0')).join('');
}

// The index keeps the first digits of each file's SHA-256 (tools/web/package.py).
async function hashOf(buffer) {
  return hex(await crypto.subtle.digest('SHA-256', buffer)).substring(0, HASH_DIGITS);
}

// A response kept with the content hash it was checked against.
function keepable(response, body, hash) {
  const headers = new Headers(response.headers);
  headers.set(HASH_HEADER, hash);
  headers.delete('Content-Encoding');
  headers.delete('Content-Length');
  return new Response(body, {status: 200, headers: headers});
}

async function fetchChecked(url, hash) {
  const response = await fetch(url, {cache: 'no-store'});
  if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
  const body = await response.arrayBuffer();
  if (hash && await hashOf(body) !== hash) throw new Error(url + ' does not match its index');
  return keepable(response, body, hash);
}

async function indexIn(cache) {
  const response = await cache.match(INDEX);
  return response ? response.json() : null;
}

// The newest other version's cache that finished its install, with its index.
async function previousVersion() {
  for (const name of (await caches.keys()).reverse()) {
    if (!name.startsWith(PREFIX) || name === CACHE) continue;
    const cache = await caches.open(name);
    const index = await indexIn(cache);
    if (index) return {cache, index};
  }
  return null;
}

// What the new version must hold: its shell and start-up content, and every folder (pack)
// the old cache held any file of.
async function wantedFiles(index, previous) {
  const wanted = [...index.shell, ...index.extras,
                  ...index.startup.concat(index.later).map(n => 'content/' + n)];
  const held = previous ? new Set((await previous.cache.keys()).map(
    r => new URL(r.url).pathname.replace(/^.*?\/content\//, ''))) : new Set();
  const current = await caches.open(CACHE);
  const already = new Set((await current.keys()).map(
    r => new URL(r.url).pathname.replace(/^.*?\/content\//, '')));
  for (const [folder, files] of Object.entries(index.folders))
    if (files.some(n => held.has(n) || already.has(n))) wanted.push(...files.map(n => 'content/' + n));
  return [...new Set(wanted)];
}

async function bring(url, index, cache, previous) {
  const hash = index.files[url] && index.files[url].hash;
  const here = await cache.match(url);
  if (here && here.headers.get(HASH_HEADER) === hash) return;
  const old = previous && previous.index.files && previous.index.files[url];
  if (old && old.hash === hash) {
    const kept = await previous.cache.match(url);
    if (kept && kept.headers.get(HASH_HEADER) === hash) return cache.put(url, kept);
  }
  await cache.put(url, await fetchChecked(url, hash));
}

async function install() {
  const response = await fetch(INDEX, {cache: 'no-store'});
  if (!response.ok) throw new Error(INDEX + ': HTTP ' + response.status);
  const text = await response.text();
  const index = JSON.parse(text);
  // The server may already hold a newer build than this worker: its files would not match.
  if (index.version !== VERSION) throw new Error('the site holds ' + index.version + ', not ' + VERSION);
  const previous = await previousVersion();
  const cache = await caches.open(CACHE);
  const wanted = await wantedFiles(index, previous);
  let next = 0;
  async function worker() {
    while (next < wanted.length) await bring(wanted[next++], index, cache, previous);
  }
  await Promise.all(Array.from({length: PARALLEL}, worker));
  // Written last: a cache with its index is complete.
  await cache.put(INDEX, new Response(text, {headers: {'Content-Type': 'application/json'}}));
}

self.addEventListener('install', event => {
  event.waitUntil(install().catch(async error => {
    // A half-filled cache must not pass for a finished one at the next try.
    const index = await indexIn(await caches.open(CACHE));
    if (!index) await caches.delete(CACHE);
    throw error;
  }));
});

// The page asks while it is still loading, so no child's play is cut short by the switch.
self.addEventListener('message', event => {
  if (event.data && event.data.type === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith(PREFIX) && n !== CACHE)
                                    .map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

function timeout(ms) {
  return new Promise((_, reject) => setTimeout(() => reject(new Error('no answer')), ms));
}

// The page's query is the app's command line, not another page.
function keyOf(request) {
  const url = new URL(request.url);
  if (request.mode === 'navigate' || url.pathname.endsWith('/')) return new URL('index.html', url).href;
  return url.origin + url.pathname;
}

// Everything this version serves comes from its own cache at once; what it does not hold yet
// (a pack opened for the first time) from the network, kept when it matches the index.
async function respond(request) {
  const cache = await caches.open(CACHE);
  const key = keyOf(request);
  const hit = await cache.match(key);
  if (hit) return hit;
  if (request.mode === 'navigate') {
    const fresh = await Promise.race([fetch(request), timeout(NETWORK_WAIT_MS)]).catch(() => null);
    if (fresh) return fresh;
    const any = await caches.match(key);
    if (any) return any;
    throw new Error('offline and not kept');
  }
  const response = await fetch(request);
  const index = await indexIn(cache);
  const name = key.substring(self.registration.scope.length);
  const expected = index && index.files[name];
  if (!response.ok || !expected) return response;
  const body = await response.arrayBuffer();
  const kept = keepable(response, body, expected.hash);
  if (await hashOf(body) === expected.hash) await cache.put(key, kept.clone());
  return kept;
}

self.addEventListener('fetch', event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  if (url.pathname.endsWith('/sw.js')) return;
  event.respondWith(respond(request));
});
