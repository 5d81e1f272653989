// Several relays on one machine behind the one port scripts/serve opens: one Node process runs
// on one core, so a machine with more rooms than a core carries runs several relay processes.
// The process that listens (server/serve.js) serves the site and, for each WebSocket upgrade
// at /relay, hands the connection itself to one relay process, which then does all the work
// for it: a new room goes to the next process in turn, and a join or rejoin (which names its
// room in the address, `?room=CODE`) to the process whose number the code's first letter
// gives, as the load balancer in front of several machines does (docs/online.md).
//
// The parent side: startRelayProcesses(count, options) -> { route(request, socket, head),
// pids, stop() }. The child side is this file run as a program (forked by the parent).
'use strict';

const { fork } = require('node:child_process');
const protocol = require('./protocol');

// Which of `count` processes holds room `code`: the letter index of its first letter mod the
// number of relays everywhere (`shards` machines of `count` each), less this machine's first.
function processForCode(code, count, shard = 0, shards = 1) {
  const letter = protocol.CODE_ALPHABET.indexOf(String(code).toUpperCase()[0]);
  if (letter < 0) {
    return -1;
  }
  const k = (letter % (shards * count)) - shard * count;
  return k >= 0 && k < count ? k : -1;
}

function startRelayProcesses(count, options) {
  const { log, random, ...plain } = options;  // functions stay in the parent
  const shard = options.shard || 0;
  const shards = options.shards || 1;
  const children = [];
  let next = 0;
  const ready = [];
  for (let k = 0; k < count; ++k) {
    const child = fork(__filename, [], { stdio: ['ignore', 'pipe', 'inherit', 'ipc'] });
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const lines = text.split('\n');
      text = lines.pop();
      for (const line of lines) {
        (log || console.log)(`[${k}] ${line}`);
      }
    });
    ready.push(new Promise((resolve, reject) => {
      child.once('message', (m) => (m === 'ready' ? resolve() : reject(new Error(String(m)))));
      child.once('exit', (code) => reject(new Error(`relay process ${k} exited (${code})`)));
    }));
    // Relay k of this machine is number shard * count + k of every relay behind the balancer.
    child.send({ options: { ...plain, shard: shard * count + k, shards: shards * count } });
    children.push(child);
  }

  // Hands one upgrade request's connection to its relay process, which answers the handshake.
  function route(request, socket, head) {
    const code = new URL(request.url, 'http://x').searchParams.get('room');
    let k = code ? processForCode(code, count, shard, shards) : -1;
    if (k < 0) {
      // A new room (or a code no relay here holds, which the relay then says so about).
      k = next;
      next = (next + 1) % count;
    }
    // This process reads no more of the connection: the phone's first message, sent once the
    // relay process has answered the handshake, would otherwise go to whichever of the two
    // processes read the connection first, and a message read here is lost (Node reads a sent
    // socket's handle until the child acknowledges it). A net.Socket has no public way to stop
    // reading at once; `pause` only stops handing out what it goes on reading.
    socket._handle?.readStop?.();
    children[k].send({ upgrade: { method: request.method, url: request.url,
      headers: request.headers }, head: head.toString('base64') }, socket);
  }

  function stop() {
    for (const child of children) {
      child.kill();
    }
  }

  return Promise.all(ready).then(() => ({ route, stop, pids: children.map((c) => c.pid) }),
      (e) => {
        stop();
        throw e;
      });
}

// --- the relay process -------------------------------------------------------------------------

function runRelayProcess() {
  const { WebSocketServer } = require('ws');
  const { Relay } = require('./relay');
  let relay = null;
  const sockets = new WebSocketServer({ noServer: true, maxPayload: 4096 });
  process.on('message', (m, socket) => {
    if (m.options) {
      relay = new Relay({ ...m.options, log: (line) => console.log(line) });
      process.send('ready');
    } else if (m.upgrade && socket) {
      // The parent read the request; the socket is the same TCP connection, handed over.
      sockets.handleUpgrade({ ...m.upgrade, socket }, socket, Buffer.from(m.head, 'base64'),
          (ws) => relay.accept(ws));
    }
  });
  // The serving process is gone: so are this relay's rooms.
  process.on('disconnect', () => {
    relay?.close();
    process.exit(0);
  });
}

if (require.main === module) {
  runRelayProcess();
}

module.exports = { startRelayProcesses, processForCode };
