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

  // Settings a host page put in Module before this script (the browser test adds a preRun
  // that writes its fixture files) are kept.
  window.Module = Object.assign(window.Module || {}, {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => {
      errors.push(text);
      console.error(text);
    },
    onRuntimeInitialized: () => waitForFirstPicture(),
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

  // The first tap (touchend and pointerup count as a gesture; touchstart does not).
  let asked = false;
  function firstTap() {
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
    // SDL resumes its audio context on a gesture too; this covers a tap that lands before
    // the sound device opened its context.
    const audio = window.SDL2 && SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume();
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
