// Keeps the app whole offline. Each build has its own cache, named by the version the build
// stamps here and into its page. A new version is ready once its cache holds everything the old
// one held (the program, the start-up content, every pack kept so far): files whose content hash
// is unchanged are copied from the old cache, the rest fetched and checked against the index;
// its index, written last, marks the cache complete. An update that cannot finish leaves no
// complete cache, so the old version stays in charge, whole.
//
// Whichever worker is active serves each page from one version's cache: a page opened comes
// from the newest complete cache, and everything that page asks for names its version (?v=),
// so the page, its program and its content never mix versions. A running page of an older
// version goes on with its own cache; that cache goes once a page of a newer version is the
// only one open.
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

// The part of a pack a file belongs to: a game's pictures ("game_<kind>_*") or the rest.
function partOf(folder, file) {
  const game = /\/game_([a-z]+)_[^/]*$/.exec(file);
  return folder + '/' + (game ? game[1] : '');
}

// The content files a cache holds, by their names in the index.
async function contentIn(cache) {
  return (await cache.keys()).map(r => new URL(r.url).pathname.replace(/^.*?\/content\//, ''));
}

// What the new version must hold: its shell and start-up content, and every part of a pack
// (a game's pictures) that the old cache, or this one already, held any file of.
async function wantedFiles(index, previous) {
  const wanted = [...index.shell, ...index.extras,
                  ...index.startup.concat(index.later, ...Object.values(index.languages || {}))
                    .map(n => 'content/' + n)];
  const held = new Set((previous ? await contentIn(previous.cache) : [])
                         .concat(await contentIn(await caches.open(CACHE))));
  for (const [folder, files] of Object.entries(index.folders)) {
    const parts = new Set(files.filter(n => held.has(n)).map(n => partOf(folder, n)));
    wanted.push(...files.filter(n => parts.has(partOf(folder, n))).map(n => 'content/' + n));
  }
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

// A complete cache of `version` (its index is written last), or null; never makes one.
async function completeCache(version) {
  const name = PREFIX + version;
  if (!await caches.has(name)) return null;
  const cache = await caches.open(name);
  return (await cache.match(INDEX)) ? cache : null;
}

// Caches are listed in the order they were made: the last complete one is the newest.
async function newestVersion() {
  for (const name of (await caches.keys()).reverse())
    if (name.startsWith(PREFIX) && await completeCache(name.substring(PREFIX.length)))
      return name.substring(PREFIX.length);
  return null;
}

// Every other version's cache, once the newest version's page is the only one open.
async function dropOlder(version) {
  if (version !== await newestVersion()) return;
  const pages = await self.clients.matchAll({type: 'window'});
  if (pages.length > 1) return;
  for (const name of await caches.keys())
    if (name.startsWith(PREFIX) && name !== PREFIX + version) await caches.delete(name);
}

// A page says which version it runs once the app has started.
self.addEventListener('message', event => {
  if (event.data && event.data.type === 'running') event.waitUntil(dropOlder(event.data.version));
});

self.addEventListener('activate', event => {
  event.waitUntil(self.clients.claim());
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

// Kept once the whole body is in and matches the index.
async function keepWhenWhole(key, body, response, hash, cache) {
  const bytes = await new Response(body).arrayBuffer();
  if (await hashOf(bytes) === hash) await cache.put(key, keepable(response, bytes, hash));
}

// The version a request belongs to: the one its page names, or for a page being opened (and
// anything that names none) the newest complete one.
async function versionOf(request) {
  const named = new URL(request.url).searchParams.get('v');
  if (named && request.mode !== 'navigate') return named;
  return newestVersion();
}

// What a version's cache holds comes from it at once; what it does not hold yet (a pack opened
// for the first time) from the network, passed on to the page as it arrives, so the page sees
// the line's bytes, and kept when it matches that version's index.
async function respond(event) {
  const request = event.request;
  const version = await versionOf(request);
  const cache = version && await completeCache(version);
  const key = keyOf(request);
  const hit = cache && await cache.match(key);
  if (hit) return hit;
  if (request.mode === 'navigate') {
    const fresh = await Promise.race([fetch(request), timeout(NETWORK_WAIT_MS)]).catch(() => null);
    if (fresh) return fresh;
    const any = await caches.match(key);
    if (any) return any;
    throw new Error('offline and not kept');
  }
  const response = await fetch(request);
  const index = cache && await indexIn(cache);
  const name = key.substring(self.registration.scope.length);
  const expected = index && index.files[name];
  if (!response.ok || !expected || !response.body) return response;
  const [toPage, toCache] = response.body.tee();
  event.waitUntil(keepWhenWhole(key, toCache, response, expected.hash, cache).catch(() => {}));
  const headers = new Headers(response.headers);
  headers.delete('Content-Encoding');
  headers.delete('Content-Length');
  return new Response(toPage, {status: 200, headers: headers});
}

self.addEventListener('fetch', event => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  if (url.pathname.endsWith('/sw.js')) return;
  event.respondWith(respond(event));
});
