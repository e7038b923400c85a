// The page's side of the browser host: turns the address's query into the command line,
// puts the content web/delivery.js brings into the virtual file system, keeps the saves in IndexedDB, sends the
// browser's back gesture to the app and unlocks audio on the first touch.
'use strict';

var Module = (function () {
  const splash = document.getElementById('splash');
  const status = document.getElementById('status');
  const canvas = document.getElementById('canvas');
  const progressFill = document.getElementById('progress-fill');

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

  // The child sees a cloud with a cross, not words; a tap on it starts again.
  function fail(text) {
    console.error('[error] ' + text);
    status.textContent = '';
    splash.classList.add('failed');
  }
  document.getElementById('retry').addEventListener('click', () => location.reload());

  // Without WebGL the app cannot draw: a page that says so, in the device's language.
  function webglWorks() {
    try {
      return !!document.createElement('canvas').getContext('webgl');
    } catch (error) {
      return false;
    }
  }
  if (!webglWorks()) {
    location.replace('unsupported.html' + location.search);
    return {};
  }

  // The program and the start-up content start coming at once, side by side.
  const LATER_AFTER_START_MS = 3500;
  const language = new URLSearchParams(location.search).get('lang') || navigator.language || 'en';
  const downloads = PlaypacksDelivery.start({language: language, onProgress: showProgress});
  const worker = PlaypacksDelivery.ServiceWorker();
  let folders = null;

  function showProgress(received, total) {
    const share = total > 0 ? Math.min(1, received / total) : 0;
    progressFill.style.width = (100 * share).toFixed(1) + '%';
    status.textContent = Math.floor(100 * share) + ' %';
  }

  function writeContent(name, bytes) {
    const path = '/content/' + name;
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes);
  }

  function loadContent() {
    addRunDependency('content');
    Promise.all([downloads.index, downloads.content])
      .then(([index, files]) => {
        for (const [name, bytes] of files) writeContent(name, bytes);
        folders = PlaypacksDelivery.Folders(index, writeContent);
      })
      .then(() => removeRunDependency('content'))
      .catch(error => fail('The app could not be loaded: ' + error.message));
  }

  // The program's script runs once it is here; its wasm is compiled from the bytes counted.
  downloads.script
    .then(bytes => {
      const script = document.createElement('script');
      script.textContent = new TextDecoder().decode(bytes);
      document.body.appendChild(script);
    })
    .catch(error => fail('The app could not be loaded: ' + error.message));

  function instantiateWasm(imports, receive) {
    downloads.program
      .then(bytes => WebAssembly.instantiate(bytes, imports))
      .then(result => receive(result.instance, result.module))
      .catch(error => fail('The app could not be loaded: ' + error.message));
    return {};
  }

  // One tab at a time keeps the saves: the first holds this lock for as long as it is open. A
  // later tab opens them read-only and never writes its older copy over the first one's.
  let savesHeldElsewhere = false;
  function claimSaves() {
    if (!navigator.locks) return;
    addRunDependency('saves-lock');
    // A reloaded page's previous document may hold the lock a moment longer: wait a little
    // before taking another tab to be open.
    const patience = new AbortController();
    const timer = setTimeout(() => patience.abort(), 1500);
    navigator.locks.request('playpacks-saves', {signal: patience.signal}, () => {
      clearTimeout(timer);
      removeRunDependency('saves-lock');
      return new Promise(() => {});
    }).catch(() => {
      savesHeldElsewhere = true;
      showReadOnlyNotice();
      removeRunDependency('saves-lock');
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

  return {
    canvas: canvas,
    arguments: argumentsFromQuery(location.search),
    print: printLine,
    printErr: printLine,
    preRun: [claimSaves, mountSaves, loadContent],
    instantiateWasm: instantiateWasm,
    onRuntimeInitialized: () => {},
    postRun: [() => {
      splash.classList.add('gone');
      worker.running();
      // Past the splash's hand-over and Home's slide, so Home's start has the line to itself.
      // The worker comes after, and finds all of it kept.
      setTimeout(() => folders.fetchLater().then(worker.register), LATER_AFTER_START_MS);
    }],
    onAbort: what => fail('The app stopped: ' + what),
    playpacks: {
      requestFolder: name => folders.request(name),
      folderState: name => folders.state(name),
      folderKept: name => folders.isKept(name),
      keepEverything: () => { folders.keepEverything(); },
      keeping: () => folders.keeping(),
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
