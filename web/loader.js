// The page's side of the browser host: turns the address's query into the command line,
// fetches the content into the virtual file system, keeps the saves in IndexedDB, sends the
// browser's back gesture to the app and unlocks audio on the first touch.
'use strict';

var Module = (function () {
  const splash = document.getElementById('splash');
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');

  // ?demo=paint&pack=flores&log-events gives --demo paint --pack flores --log-events.
  function argumentsFromQuery(search) {
    const args = [];
    for (const [key, value] of new URLSearchParams(search)) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    return args;
  }

  // Lines keep the desktop's text; errors are console errors so a test can spot them.
  function printLine(line) {
    if (line.startsWith('[error]')) console.error(line);
    else if (line.startsWith('[warning]')) console.warn(line);
    else console.log(line);
  }

  function fail(text) {
    console.error('[error] ' + text);
    status.textContent = text;
  }

  let index = null;  // content-index.json: the version, the start-up files, the folders

  // Before the service worker controls the page (the first visit), the page keeps what it
  // fetches in the worker's cache itself, so the next visit can start offline.
  async function cachedFetch(url) {
    const keep = 'caches' in window && !(navigator.serviceWorker && navigator.serviceWorker.controller);
    const cache = keep ? await caches.open('playpacks-' + index.version) : null;
    const hit = cache && await cache.match(url);
    if (hit) return hit;
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    if (cache) await cache.put(url, response.clone());
    return response;
  }

  // Several files at a time, each written into /content as it arrives.
  async function fetchContent(files, onProgress) {
    let next = 0, done = 0;
    async function worker() {
      while (next < files.length) {
        const name = files[next++];
        const response = await cachedFetch('content/' + name);
        const bytes = new Uint8Array(await response.arrayBuffer());
        const path = '/content/' + name;
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, bytes);
        if (onProgress) onProgress(++done, files.length);
      }
    }
    await Promise.all(Array.from({length: 6}, worker));
  }

  function loadContent() {
    addRunDependency('content');
    fetch('content-index.json')
      .then(response => response.json())
      .then(loaded => { index = loaded; })
      .then(() => fetchContent(index.startup, (done, total) => {
        status.textContent = Math.round(100 * done / total) + '%';
      }))
      .then(() => removeRunDependency('content'))
      .catch(error => fail('The app could not be loaded: ' + error.message));
  }

  // A folder's pictures are fetched when the app asks; the states are ContentDelivery's.
  const MISSING = 0, FETCHING = 1, HERE = 2, FAILED = 3;
  const folders = new Map();
  function requestFolder(name) {
    const state = folders.get(name);
    if (state === FETCHING || state === HERE) return;
    const files = index.folders[name];
    if (!files) { folders.set(name, HERE); return; }
    folders.set(name, FETCHING);
    fetchContent(files)
      .then(() => folders.set(name, HERE))
      .catch(error => {
        console.warn('[warning] ' + name + ' could not be fetched: ' + error.message);
        folders.set(name, FAILED);
      });
  }

  // One tab at a time keeps the saves: the first holds this lock for as long as it is open. A
  // later tab opens them read-only and never writes its older copy over the first one's.
  let savesHeldElsewhere = false;
  function claimSaves() {
    if (!navigator.locks) return;
    addRunDependency('saves-lock');
    navigator.locks.request('playpacks-saves', {ifAvailable: true}, lock => {
      savesHeldElsewhere = lock === null;
      if (savesHeldElsewhere) showReadOnlyNotice();
      removeRunDependency('saves-lock');
      return lock === null ? undefined : new Promise(() => {});
    });
  }

  function showReadOnlyNotice() {
    console.warn('[warning] The app is open in another tab: this tab shows the saved ' +
                 'paintings but keeps no new ones.');
    const notice = document.createElement('p');
    notice.id = 'read-only-notice';
    notice.setAttribute('role', 'status');
    notice.textContent = 'Play Packs is open in another tab: paintings made here are not kept.';
    document.body.appendChild(notice);
  }

  // The store lives in memory while the app runs; IndexedDB keeps a copy across visits.
  let syncing = false, syncAgain = false;
  function persistSaves() {
    // A read-only tab's copy is older than the one in IndexedDB: never written back.
    if (savesHeldElsewhere) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, error => {
      syncing = false;
      if (error) console.error('[error] The saves could not be written to IndexedDB: ' + error);
      if (syncAgain) { syncAgain = false; persistSaves(); }
    });
  }

  function mountSaves() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('saves');
    FS.syncfs(true, error => {
      if (error) console.error('[error] The saves could not be read from IndexedDB: ' + error);
      removeRunDependency('saves');
    });
  }

  // The back gesture pops the entry pushed here; each one becomes the app's back key. Browsers
  // skip entries pushed without a touch, so the entry is pushed again on the next touch.
  let backPending = false, armed = false;
  function arm() {
    if (armed) return;
    history.pushState({playpacks: true}, '');
    armed = true;
  }
  window.addEventListener('popstate', () => {
    armed = false;
    backPending = true;
    arm();
  });

  // Browsers keep audio locked until the page is touched.
  function unlock() {
    arm();
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(type, unlock, {capture: true});

  // A crash names where it happened, in the console like the app's own errors.
  window.addEventListener('error', event =>
    console.error('[error] ' + ((event.error && event.error.stack) || event.message)));

  window.addEventListener('pagehide', () => { if (window.FS) persistSaves(); });

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(error =>
      console.warn('[warning] Offline play is unavailable: ' + error.message));

  return {
    canvas: canvas,
    arguments: argumentsFromQuery(location.search),
    print: printLine,
    printErr: printLine,
    preRun: [claimSaves, mountSaves, loadContent],
    onRuntimeInitialized: () => {},
    postRun: [() => splash.classList.add('gone')],
    onAbort: what => fail('The app stopped: ' + what),
    playpacks: {
      requestFolder: requestFolder,
      folderState: name => folders.has(name) ? folders.get(name) : (index.folders[name] ? MISSING : HERE),
      takeBackGesture: () => { const b = backPending; backPending = false; return b; },
      persistSaves: persistSaves,
      savesHeldElsewhere: () => savesHeldElsewhere,
      // Frame figures since the last reset: count, total and longest main-thread time in ms.
      frames: {count: 0, total: 0, longest: 0},
      frameTime: ms => {
        const f = Module.playpacks.frames;
        f.count++; f.total += ms; f.longest = Math.max(f.longest, ms);
      },
      exited: code => {
        console.log('playpacks: exited with status ' + code);
        document.title = 'Play Packs (ended: ' + code + ')';
      },
    },
  };
})();
