// The page's downloads: the program and the start-up content side by side from the first
// moment, counted byte by byte on one progress bar; a pack's pictures when the child opens it;
// and the service worker, which keeps them all and brings in a new version whole
// (web/sw.js). The index (content-index.json) names every file with its hash and size.
'use strict';

var PlaypacksDelivery = (function () {
  const INDEX = 'content-index.json';
  const PARALLEL = 6;
  // A download fails once the line has brought no byte for this long. Bytes of any download
  // count: a request waiting its turn (in the browser's queue, behind others on a slow line)
  // has not stalled while the others arrive.
  const STALL_MS = 15000;
  const STALL_CHECK_MS = 1000;
  const HASH_HEADER = 'X-Playpacks-Hash';
  // The build stamps its version into the page; every request names it, so the service worker
  // answers from that version's cache and never mixes versions.
  const VERSION = document.documentElement.dataset.version || '';
  function versioned(url) {
    return VERSION ? url + '?v=' + VERSION : url;
  }

  function controlled() {
    return !!(navigator.serviceWorker && navigator.serviceWorker.controller);
  }

  // When the line last brought a byte, for every download of the page.
  function Line() {
    let heard = performance.now();
    return {
      heard: () => { heard = performance.now(); },
      quietSince: start => performance.now() - Math.max(heard, start),
    };
  }
  const line = Line();

  // The whole body, each chunk counted as it arrives.
  async function fetchBytes(url, onBytes) {
    const abort = new AbortController();
    const start = performance.now();
    const watch = setInterval(() => {
      if (line.quietSince(start) > STALL_MS) abort.abort();
    }, STALL_CHECK_MS);
    try {
      const response = await fetch(url, {signal: abort.signal});
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      const reader = response.body.getReader();
      const chunks = [];
      let length = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        line.heard();
        chunks.push(value);
        length += value.length;
        if (onBytes) onBytes(value.length);
      }
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const chunk of chunks) { bytes.set(chunk, at); at += chunk.length; }
      return {bytes: bytes, type: response.headers.get('Content-Type') || ''};
    } catch (error) {
      throw abort.signal.aborted ? new Error(url + ': no answer') : error;
    } finally {
      clearInterval(watch);
    }
  }

  // Before the service worker controls the page (the first visit) the page keeps what it
  // fetched in the version's cache itself, so the worker's install finds it there.
  async function keep(index, url, got) {
    if (controlled() || !('caches' in window) || !index.files[url]) return;
    const cache = await caches.open('playpacks-' + index.version);
    await cache.put(url, new Response(got.bytes, {headers: {
      'Content-Type': got.type, [HASH_HEADER]: index.files[url].hash}}));
  }

  async function kept(index, url) {
    if (controlled() || !('caches' in window)) return null;
    const cache = await caches.open('playpacks-' + index.version);
    const hit = await cache.match(url);
    if (!hit || hit.headers.get(HASH_HEADER) !== (index.files[url] || {}).hash) return null;
    return {bytes: new Uint8Array(await hit.arrayBuffer()), type: hit.headers.get('Content-Type')};
  }

  async function bring(index, url, onBytes) {
    const hit = await kept(index, url);
    if (hit) { if (onBytes) onBytes(hit.bytes.length); return hit; }
    const got = await fetchBytes(versioned(url), onBytes);
    await keep(index, url, got).catch(() => {});
    return got;
  }

  // `parallel` at a time, each after `ready()` where given; onFile(name, bytes) as each arrives.
  async function bringAll(index, names, onFile, onBytes, parallel = PARALLEL, ready = null) {
    let next = 0;
    async function worker() {
      while (next < names.length) {
        if (ready) await ready();
        if (next >= names.length) break;
        const name = names[next++];
        onFile(name, (await bring(index, 'content/' + name, onBytes)).bytes);
      }
    }
    await Promise.all(Array.from({length: parallel}, worker));
  }

  // A language's own fonts (a script's font): the device's language's, or, where the device
  // names only a language ("zh") or a variant the index lacks, every variant's of it.
  function ownFonts(index, language) {
    const languages = index.languages || {};
    const wanted = language.replace(/-/g, '_');
    if (languages[wanted]) return languages[wanted];
    const primary = wanted.split('_')[0];
    return Object.keys(languages).filter(code => code.split('_')[0] === primary)
      .flatMap(code => languages[code]);
  }

  // Every language's own fonts, which come after Home.
  function allFonts(index) {
    return [...new Set(Object.values(index.languages || {}).flat())];
  }

  // The files Home needs: the start-up content with the device's language's fonts, and any
  // other language's fonts this version's cache holds already (the saved language may be
  // another), so they come from the device, never from a network that may not answer.
  async function startupFiles(index, language) {
    const own = ownFonts(index, language);
    const others = allFonts(index).filter(n => !own.includes(n));
    let kept = [];
    if ('caches' in window && await caches.has('playpacks-' + index.version)) {
      const cache = await caches.open('playpacks-' + index.version);
      const held = await Promise.all(others.map(n => cache.match('content/' + n)));
      kept = others.filter((n, i) => held[i]);
    }
    return index.startup.concat(own, kept);
  }

  // Counts bytes against the first visit's total, which the build stamped into the page for a
  // device whose language has no fonts of its own; grow() adds those that come.
  function Progress(show) {
    let total = Number(document.documentElement.dataset.firstBytes) || 0;
    // The page and the scripts that are running have arrived already.
    let received = 0;
    for (const entry of performance.getEntriesByType('navigation').concat(
        performance.getEntriesByType('resource')))
      if (/\/(index\.html|loader\.js|delivery\.js)?$/.test(new URL(entry.name).pathname))
        received += entry.decodedBodySize || 0;
    show(received, total);
    const counted = n => { received += n; show(received, total); };
    counted.grow = n => { total += n; show(received, total); };
    return counted;
  }

  // Starts everything the app needs: the program (its script and its wasm), then the start-up
  // content, which lands in memory until the file system exists. The wasm has the line to
  // itself, so it compiles while the content comes rather than after it.
  function start(options) {
    const counted = Progress(options.onProgress);
    const index = fetchBytes(versioned(INDEX))
      .then(got => JSON.parse(new TextDecoder().decode(got.bytes)));
    const program = Promise.all([index, fetchBytes(versioned('playpacks.wasm'), counted)])
      .then(([i, got]) => keep(i, 'playpacks.wasm', got).catch(() => {}).then(() => got.bytes));
    const script = Promise.all([index, fetchBytes(versioned('playpacks.js'), counted)])
      .then(([i, got]) => keep(i, 'playpacks.js', got).catch(() => {}).then(() => got.bytes));
    const content = new Map();
    const contentDone = index.then(i => {
      console.log('playpacks: version ' + i.version);
      return program.then(() => i);
    }).then(i => {
      return startupFiles(i, options.language).then(names => {
        const extra = names.filter(n => !i.startup.includes(n));
        counted.grow(extra.reduce((sum, n) => sum + ((i.files['content/' + n] || {}).size || 0), 0));
        return bringAll(i, names, (name, bytes) => content.set(name, bytes), counted);
      });
    });
    return {index: index, program: program, script: script,
            content: contentDone.then(() => content)};
  }

  // A folder's pictures are fetched when the app asks; the states are ContentDelivery's.
  // The files no screen before a game needs (the pack music, the games' own art) come as one
  // more folder after Home, and every pack waits for them too.
  const MISSING = 0, FETCHING = 1, HERE = 2, FAILED = 3;
  const LATER = 'later';
  // Every language's own fonts, fetched after the files for later; nothing waits for them.
  const FONTS = 'fonts';
  const LINE_CHECK_MS = 250;
  function Folders(index, write) {
    const states = new Map(), pending = new Map();
    const groups = Object.assign({}, index.folders,
                                 {[LATER]: index.later || [], [FONTS]: allFonts(index)});
    // Each game plays its own part of a pack ("packs/natal/paint": its game_paint_* pictures).
    for (const [folder, files] of Object.entries(index.folders))
      for (const file of files) {
        const part = /\/game_([a-z]+)_[^/]*$/.exec(file);
        if (part) (groups[folder + '/' + part[1]] = groups[folder + '/' + part[1]] || []).push(file);
      }
    // Settles once the folder is here or has failed.
    function fetchGroup(name) {
      const state = states.get(name);
      if (state === FETCHING || state === HERE) return pending.get(name);
      const files = groups[name];
      if (!files) { states.set(name, HERE); return Promise.resolve(); }
      states.set(name, FETCHING);
      // No one waits for the fonts: they come one by one while nothing else is coming.
      const done = (name === FONTS ? bringAll(index, files, write, null, 1, lineFree)
                                   : bringAll(index, files, write))
        .then(() => states.set(name, HERE))
        .catch(error => {
          console.warn('[warning] ' + name + ' could not be fetched: ' + error.message);
          states.set(name, FAILED);
        });
      pending.set(name, done);
      return done;
    }
    function lineFree() {
      return new Promise(resolve => (function check() {
        const busy = [...states].some(([name, state]) => name !== FONTS && state === FETCHING);
        if (busy) setTimeout(check, LINE_CHECK_MS); else resolve();
      })());
    }
    function stateOf(name) {
      if (states.has(name)) return states.get(name);
      return groups[name] ? MISSING : HERE;
    }
    function request(name) {
      fetchGroup(LATER);
      fetchGroup(name);
    }
    // Both must be here; a failure of either is the pack's.
    function state(name) {
      const own = stateOf(name), later = name === LATER ? own : stateOf(LATER);
      if (own === FAILED || later === FAILED) return FAILED;
      if (own === HERE && later === HERE) return HERE;
      return own === MISSING && later === MISSING ? MISSING : FETCHING;
    }

    // The folders this version's cache holds whole: they play with no network (Home's mark).
    const kept = new Set();
    async function scanKept() {
      if (!('caches' in window)) return;
      const cache = await caches.open('playpacks-' + index.version);
      const held = new Set((await cache.keys()).map(r => new URL(r.url).pathname));
      const base = new URL('content/', location.href).pathname;
      for (const [name, files] of Object.entries(index.folders))
        if (files.every(f => held.has(base + f))) kept.add(name);
    }
    scanKept().catch(() => {});
    function isKept(name) {
      return kept.has(name) || ('caches' in window && states.get(name) === HERE);
    }

    // Every folder into the cache, counted in bytes; nothing of it goes into the file system.
    let keeping = {done: 0, total: 0, outcome: 0}, keepingNow = false;
    const KEPT = 1, KEEP_FAILED = 2;
    async function keepEverything() {
      if (keepingNow) return;
      keepingNow = true;
      const names = [...new Set(Object.values(index.folders).flat().concat(index.later || [],
                                                                           allFonts(index)))];
      const total = names.reduce((sum, n) => sum + ((index.files['content/' + n] || {}).size || 0), 0);
      keeping = {done: 0, total: total, outcome: 0};
      let next = 0, failed = false;
      async function worker() {
        while (next < names.length) {
          const name = names[next++];
          await bring(index, 'content/' + name, n => { keeping.done += n; })
            .catch(error => {
              failed = true;
              console.warn('[warning] ' + name + ' could not be kept: ' + error.message);
            });
        }
      }
      await Promise.all(Array.from({length: PARALLEL}, worker));
      await scanKept().catch(() => {});
      keeping.outcome = failed ? KEEP_FAILED : KEPT;
      keepingNow = false;
    }

    return {request: request, state: state,
            fetchLater: () => fetchGroup(LATER).then(() => fetchGroup(FONTS)),
            isKept: isKept, keepEverything: keepEverything, keeping: () => keeping};
  }

  // The worker is registered once the app runs and the files for later are here, so its first
  // install takes what the page kept rather than fetching it a second time. Later visits check
  // for a new version in the background (the browser does, on each visit); once that version's
  // cache is complete, the next start runs it, and a running page tells the worker its version,
  // so older caches go once no page of theirs is open.
  function ServiceWorker() {
    const sw = navigator.serviceWorker;
    if (!sw || location.protocol === 'file:') return {running: () => {}, register: () => {}};
    return {
      running: () => {
        if (sw.controller) sw.controller.postMessage({type: 'running', version: VERSION});
      },
      register: () => {
        sw.register('sw.js')
          .catch(error => console.warn('[warning] Offline play is unavailable: ' + error.message));
      },
    };
  }

  return {start: start, Folders: Folders, ServiceWorker: ServiceWorker,
          MISSING: MISSING, FETCHING: FETCHING, HERE: HERE, FAILED: FAILED};
})();
