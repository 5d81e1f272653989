// The page's helper (see web/page.js): a second copy of the game in a worker, from the module
// the page compiled, that draws the sprites and makes the sound clips the game asks for and
// sends them back, the most urgent first: what a frame left out (need 0), then what the scene
// on screen shows and the sounds (1), then the rest (2), each in the order asked. One thing a
// task, so that an urgent ask is heard between two.
'use strict';

const queue = []; // { kind, name, need }
const done = new Set(); // "kind name" of what was sent, or failed
let ready = false;
let due = false;
const tick = new MessageChannel(); // a task of its own, without a timer's clamped delay

function fail(why) {
  ready = false;
  postMessage({ failed: String(why) });
}

function start(module) {
  self.Module = {
    noInitialRun: true,
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module), fail);
      return {};
    },
    // The packed scenes and font are the page's game's; nothing here reads them.
    getPreloadedPackage: (name, size) => new ArrayBuffer(size),
    onRuntimeInitialized: () => {
      ready = true;
      schedule();
    },
    print: () => {},
    printErr: (text) => console.warn('helper: ' + text),
    onAbort: (what) => fail('aborted: ' + what),
  };
  try {
    importScripts('cauldron-clash.js');
  } catch (e) {
    fail(e.message);
  }
}

function schedule() {
  if (ready && !due && queue.length > 0) {
    due = true;
    tick.port2.postMessage(null);
  }
}

tick.port1.onmessage = () => {
  due = false;
  let best = 0;
  for (let i = 1; i < queue.length; ++i) {
    if (queue[i].need < queue[best].need) {
      best = i;
    }
  }
  const item = queue.splice(best, 1)[0];
  const key = item.kind + ' ' + item.name;
  if (!done.has(key)) {
    done.add(key);
    const made = Module.ccall('cc_helper_make', 'number', ['string', 'string'], [item.kind, item.name]);
    if (!made) {
      fail('could not make ' + item.kind + ' "' + item.name + '"');
      return;
    }
    const at = Module._cc_helper_bytes();
    const bytes = Module.HEAPU8.slice(at, at + Module._cc_helper_size()).buffer;
    postMessage({
      kind: item.kind, name: item.name, bytes,
      width: Module._cc_helper_width(), height: Module._cc_helper_height(),
      border: Module._cc_helper_border(),
    }, [bytes]);
  }
  schedule();
};

self.onmessage = (e) => {
  if (e.data.module) {
    start(e.data.module);
    return;
  }
  queue.push(e.data);
  schedule();
};
