// The page around the game: passes ?arg=... to the game's command line, shows a loading line
// until the first picture and the game's own error line if it stops, asks for full screen and
// landscape on the first tap (browsers allow both only inside a gesture), and installs the
// service worker that lets the game start with no connection after the first visit.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const errorLine = document.getElementById('error');
  const errors = [];

  // Each ?arg= is one or more command-line words: ?arg=--scene+1&arg=--seed+7.
  const args = [];
  for (const value of new URLSearchParams(location.search).getAll('arg')) {
    args.push(...value.split(/\s+/).filter(Boolean));
  }

  function showError(text) {
    loading.hidden = true;
    errorLine.textContent = text;
    errorLine.hidden = false;
  }

  // What the page knows of the game, for anyone looking (the browser test reads it).
  const state = { firstPictureMs: null, exitCode: null, errors };
  window.cauldronPage = state;

  // The module starts downloading and compiling (on the browser's own threads) as soon as this
  // script runs, before the game's script has arrived. (Making the WebGL and audio contexts
  // here too, ahead of the game, was measured: the first picture came later, not sooner.)
  const early = (() => {
    const url = 'cauldron-clash.wasm';
    const download = () => fetch(url, { credentials: 'same-origin' });
    const whole = () => download().then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b));
    const module = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(download()).catch(whole)
      : whole();
    return { module };
  })();

  // What the game keeps between visits (sound levels, the balance, a tournament under way) is a
  // file of its own, /kept/kept.json: the page holds its text in the site's local storage, hands
  // it to the game before the game starts, and stores it again each time the game has written it
  // whole (keepFile). Without local storage (a private window may refuse it) nothing is kept.
  const KEPT = 'cauldron-clash kept state';
  function giveKeptFile() {
    Module.FS.mkdir('/kept');
    let text = null;
    try {
      text = localStorage.getItem(KEPT);
    } catch (e) {
      console.warn('nothing is kept between visits: ' + e.message);
    }
    if (text !== null) {
      Module.FS.writeFile('/kept/kept.json', text);
    }
  }
  state.keepFile = (path) => {
    try {
      localStorage.setItem(KEPT, Module.FS.readFile(path, { encoding: 'utf8' }));
    } catch (e) {
      console.warn('the settings could not be kept: ' + e.message);
    }
  };

  // The helper: a worker with a second copy of the game (the same compiled module, so nothing
  // more is downloaded) that draws the sprites and makes the sound clips the game asks for.
  // The game runs on the page's own thread, which must keep drawing frames; a sprite can take
  // a good part of a second to draw there. Without workers, or if the helper breaks, the game
  // makes everything itself between frames (cc_helper_stopped).
  const helper = {
    worker: null,
    stopped: false,
    made: 0, // sprites and clips the game took from the helper
    running() {
      return this.worker !== null && !this.stopped;
    },
    ask(kind, name, need) {
      if (this.running()) {
        this.worker.postMessage({ kind, name, need });
      }
    },
  };
  state.helper = helper;
  function stopHelper(why) {
    if (helper.stopped) {
      return;
    }
    helper.stopped = true;
    console.warn('the helper stopped (' + why + '); the game makes its sprites and sounds itself');
    if (helper.worker) {
      helper.worker.terminate();
    }
    if (Module._cc_helper_stopped) {
      Module._cc_helper_stopped();
    }
  }
  function startHelper(module) {
    if (typeof Worker === 'undefined') {
      return;
    }
    try {
      helper.worker = new Worker('helper-worker.js');
    } catch (e) {
      console.warn('no helper: ' + e.message);
      return;
    }
    helper.worker.onerror = (e) =>
      stopHelper((e.message || 'its script failed') + ' at ' + e.filename + ':' + e.lineno);
    helper.worker.onmessage = (e) => {
      const made = e.data;
      if (made.failed) {
        stopHelper(made.failed);
        return;
      }
      if (state.exitCode !== null) {
        return;
      }
      const bytes = new Uint8Array(made.bytes);
      const at = Module._cc_made_buffer(bytes.length);
      Module.HEAPU8.set(bytes, at); // read HEAPU8 after the call: the heap may have grown
      const taken = made.kind === 'sprite'
        ? Module.ccall('cc_sprite_made', 'number', ['string', 'number', 'number', 'number'],
          [made.name, made.width, made.height, made.border])
        : Module.ccall('cc_clip_made', 'number', ['string'], [made.name]);
      helper.made += taken;
    };
    helper.worker.postMessage({ module });
  }

  // The game's module is compiled once, as it streams in, and handed to the helper too.
  function instantiateWasm(imports, receive) {
    early.module
      .then((module) => {
        startHelper(module);
        return WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
      })
      .catch((e) => showError('The game could not start: ' + e.message));
    return {};
  }

  // Settings a host page put in Module before this script (the browser test adds a preRun
  // that writes its fixture files) are kept.
  const before = window.Module || {};
  window.Module = Object.assign(before, {
    preRun: [].concat(before.preRun || [], [giveKeptFile]),
    canvas: document.getElementById('canvas'),
    instantiateWasm,
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => {
      errors.push(text);
      console.error(text);
    },
    onRuntimeInitialized: () => {
      state.runtimeReadyMs = performance.now();
      waitForFirstPicture();
      followOrientation();
    },
    onExit: (code) => {
      state.exitCode = code;
      if (code !== 0) {
        showError(errors.length ? errors[errors.length - 1] : 'The game stopped (code ' + code + ').');
      } else {
        loading.textContent = 'The game has ended. Reload the page to play again.';
        loading.hidden = false;
      }
    },
    onAbort: (what) => showError('The game stopped: ' + what),
  });

  // In portrait the page asks to turn the device (index.html) and the game waits behind the
  // notice, silent, as while the page is hidden; turned back, a match counts down first.
  function followOrientation() {
    const portrait = window.matchMedia('(orientation: portrait)');
    const tell = () => {
      if (Module._cc_set_portrait && state.exitCode === null) {
        Module._cc_set_portrait(portrait.matches ? 1 : 0);
      }
    };
    portrait.addEventListener('change', tell);
    tell();
  }

  // The loading line stays until the game has drawn its first picture.
  function waitForFirstPicture() {
    const poll = () => {
      if (Module._cc_drawn_frames && Module._cc_drawn_frames() > 0) {
        state.firstPictureMs = performance.now();
        loading.hidden = true;
        return;
      }
      if (state.exitCode === null) {
        requestAnimationFrame(poll);
      }
    };
    requestAnimationFrame(poll);
  }

  window.addEventListener('error', (e) => showError('The game could not start: ' + e.message));

  // The game's text field as a real text box of the page: a phone opens its keyboard only for
  // one, and composed text (accents, other scripts) arrives only there. The game places the box
  // over the field it draws (offerField) and takes the box's whole text after every change and
  // on Enter; the game's text is the truth (it empties the field after a name, it keeps to its
  // limit), so the box follows every offer except in the middle of composing a character. The
  // game offers only after it has taken what the box sent. Keys typed in the box stop there: the
  // game's own key handling would type them a second time.
  const entry = document.getElementById('entry');
  let composing = false;
  function sendEntry(submit) {
    if (!Module.ccall || state.exitCode !== null) {
      return;
    }
    Module.ccall('cc_page_field_text', null, ['string', 'number'], [entry.value, submit ? 1 : 0]);
  }
  state.offerField = (field) => {
    Object.assign(entry.style, {
      left: field.x + 'px', top: field.y + 'px', width: field.width + 'px',
      height: field.height + 'px', fontSize: field.fontPixels + 'px',
    });
    entry.maxLength = field.limit > 0 ? field.limit : 524288;
    entry.setAttribute('aria-label', field.placeholder || 'Text');
    if (!composing && entry.value !== field.text) {
      entry.value = field.text;
    }
    entry.hidden = false;
    state.field = field;
  };
  state.withdrawField = () => {
    entry.blur();
    entry.hidden = true;
    state.field = null;
  };
  entry.addEventListener('compositionstart', () => { composing = true; });
  entry.addEventListener('compositionend', () => { composing = false; sendEntry(false); });
  entry.addEventListener('input', () => sendEntry(false));
  entry.addEventListener('keydown', (e) => {
    e.stopPropagation();
    if (e.key === 'Enter' && !e.isComposing) {
      e.preventDefault();
      sendEntry(true);
    }
  });
  for (const kind of ['keyup', 'keypress']) {
    entry.addEventListener(kind, (e) => e.stopPropagation());
  }

  // The first tap (touchend and pointerup count as a gesture; touchstart does not).
  let asked = false;
  function firstTap() {
    // A browser starts sound only inside a gesture. SDL resumes its audio context on one too;
    // this covers a tap that lands before the sound device opened it, and every later one
    // tries again until it plays.
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume();
    }
    if (asked) {
      return;
    }
    asked = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    const landscape = () => {
      if (screen.orientation && screen.orientation.lock) {
        screen.orientation.lock('landscape').catch(() => {});
      }
    };
    if (request && !document.fullscreenElement) {
      Promise.resolve(request.call(root, { navigationUI: 'hide' })).then(landscape, () => {});
    } else {
      landscape();
    }
  }
  window.addEventListener('touchend', firstTap, { capture: true, passive: true });
  window.addEventListener('pointerup', firstTap, { capture: true, passive: true });
  window.addEventListener('keydown', firstTap, { capture: true, passive: true });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch((e) =>
      console.warn('offline play unavailable: ' + e.message));
  }
})();
