// Serves the browser build and the relay on one port: the site's files over HTTP (HTTPS when
// given a certificate and key) and the relay's WebSocket at /relay on the same port, since a
// page served over https may only open wss:// to where it came from. Started by scripts/serve.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const https = require('node:https');
const path = require('node:path');
const { Relay } = require('./relay');
const { startRelayProcesses } = require('./relay_processes');

// Written against ws 8 (Debian bookworm's node-ws 8.11); another major version may differ.
let WebSocketServer;
try {
  ({ WebSocketServer } = require('ws'));
} catch (e) {
  console.error('serve: the "ws" package is missing; run scripts/install-deps server');
  process.exit(2);
}
const wsVersion = require('ws/package.json').version;
if (!wsVersion.startsWith('8.')) {
  console.error(`serve: ws ${wsVersion} found; the relay needs ws 8 (scripts/install-deps server)`);
  process.exit(2);
}

const USAGE = `usage: serve.js [--site DIR] [--host H] [--port N] [--cert FILE --key FILE]
                [--log-dir DIR] [--keep-logs] [--delay MS] [--jitter MS] [--shard I/N]
                [--relays N]
  --site DIR       the built site to serve (default build/web/site)
  --host H         address to listen on (default 0.0.0.0: the whole network)
  --port N         port (default 8000; 0 picks a free one)
  --cert, --key    PEM files: serve https and wss
  --log-dir DIR    where the merged input logs of desynced matches go (default build/relay-logs)
  --keep-logs      keep every match's merged input log there, not only desynced ones
  --delay MS       add this one-way delay to everything the relay sends (testing lag)
  --jitter MS      and up to this much more at random
  --shard I/N      this relay is number I of N behind one load balancer (see docs/online.md)
  --relays N       run N relay processes behind this port, each room in one of them (one
                   process uses one core; see docs/online.md); plain http only
`;

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

function parseArgs(argv) {
  const o = { site: 'build/web/site', host: '0.0.0.0', port: 8000, cert: null, key: null,
    logDir: 'build/relay-logs', keepAllLogs: false, delayMs: 0, jitterMs: 0, shard: 0, shards: 1,
    relays: 1 };
  const number = (flag, text, min, max) => {
    const n = Number(text);
    if (text === undefined || !Number.isInteger(n) || n < min || n > max) {
      throw new Error(`${flag} takes a whole number from ${min} to ${max}, got ${text ?? 'nothing'}`);
    }
    return n;
  };
  for (let i = 0; i < argv.length; ++i) {
    const flag = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) {
        throw new Error(`${flag} needs a value`);
      }
      return argv[++i];
    };
    switch (flag) {
      case '--site': o.site = value(); break;
      case '--host': o.host = value(); break;
      case '--port': o.port = number(flag, value(), 0, 65535); break;
      case '--cert': o.cert = value(); break;
      case '--key': o.key = value(); break;
      case '--log-dir': o.logDir = value(); break;
      case '--keep-logs': o.keepAllLogs = true; break;
      case '--delay': o.delayMs = number(flag, value(), 0, 10000); break;
      case '--jitter': o.jitterMs = number(flag, value(), 0, 10000); break;
      case '--shard': {
        const text = value();
        const m = /^(\d+)\/(\d+)$/.exec(text);
        if (!m || Number(m[2]) < 1 || Number(m[2]) > 16 || Number(m[1]) >= Number(m[2])) {
          throw new Error(`--shard takes I/N with 0 <= I < N <= 16, got ${text}`);
        }
        o.shard = Number(m[1]);
        o.shards = Number(m[2]);
        break;
      }
      case '--relays': o.relays = number(flag, value(), 1, 16); break;
      case '--help': process.stdout.write(USAGE); process.exit(0); break;
      default: throw new Error(`unknown argument ${flag}`);
    }
  }
  if ((o.cert === null) !== (o.key === null)) {
    throw new Error('--cert and --key go together');
  }
  if (o.relays > 1 && o.cert !== null) {
    // A TLS connection cannot be handed to another process mid-stream.
    throw new Error('--relays above 1 serves plain http: put TLS in the load balancer in front ' +
        '(docs/online.md), or run one relay with --cert and --key');
  }
  if (o.relays * o.shards > 16) {
    throw new Error(`--relays ${o.relays} on each of ${o.shards} shards is more relays than the ` +
        '16 first letters of a room code can name');
  }
  return o;
}

// The static part: files of the site only, GET and HEAD only.
function serveFile(site, request, response) {
  const headers = {
    // Cross-origin isolation gives the page its fine clock (performance.now).
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cache-Control': 'no-cache',
  };
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  } catch (e) {
    response.writeHead(400, headers).end('bad address\n');
    return;
  }
  if (name.endsWith('/')) {
    name += 'index.html';
  }
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(site + path.sep)) {
    response.writeHead(404, headers).end('not found\n');
    return;
  }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) {
      response.writeHead(404, headers).end('not found\n');
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Type': TYPES[path.extname(file)] ||
        'application/octet-stream', 'Content-Length': stat.size });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    fs.createReadStream(file).pipe(response);
  });
}

// Starts the server; resolves to { server, relay, port, url, relayPids } once it listens
// (`relay` is null when the rooms are in other processes, `options.relays` above 1).
async function start(options) {
  const site = path.resolve(options.site);
  let buildId = null;
  try {
    buildId = fs.readFileSync(path.join(site, 'build-id.txt'), 'utf8').trim() || null;
  } catch (e) {
    // A site without a build id (an old build): the relay then takes any page.
  }
  const relayOptions = { ...options, buildId,
    logDir: options.logDir && path.resolve(options.logDir),
    log: options.log || ((line) => console.log(`relay: ${line}`)) };
  const many = (options.relays || 1) > 1;
  const relay = many ? null : new Relay(relayOptions);
  const processes = many ? await startRelayProcesses(options.relays, relayOptions) : null;
  const handler = (request, response) => serveFile(site, request, response);
  const server = options.cert
    ? https.createServer({ cert: fs.readFileSync(options.cert), key: fs.readFileSync(options.key) }, handler)
    : http.createServer(handler);
  const sockets = new WebSocketServer({ noServer: true, maxPayload: 4096 });
  server.on('upgrade', (request, socket, head) => {
    if (new URL(request.url, 'http://x').pathname !== '/relay') {
      socket.destroy();
      return;
    }
    if (processes) {
      processes.route(request, socket, head);
    } else {
      sockets.handleUpgrade(request, socket, head, (ws) => relay.accept(ws));
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(options.port, options.host, () => {
      const port = server.address().port;
      const scheme = options.cert ? 'https' : 'http';
      const stop = () => new Promise((done) => {
        relay?.close();
        processes?.stop();
        for (const ws of sockets.clients) {
          ws.terminate();
        }
        server.close(() => done());
        server.closeAllConnections();
      });
      resolve({ server, relay, port, stop, buildId, url: `${scheme}://${options.host}:${port}/`,
        relayPids: processes ? processes.pids : [process.pid] });
    });
  });
}

if (require.main === module) {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (e) {
    console.error(`serve: ${e.message}\n${USAGE}`);
    process.exit(2);
  }
  if (!fs.existsSync(path.join(options.site, 'index.html'))) {
    console.error(`serve: no site in ${options.site}; run scripts/web-build first`);
    process.exit(2);
  }
  start(options).then(({ port, buildId, stop, relayPids }) => {
    const scheme = options.cert ? 'https' : 'http';
    const shown = options.host === '0.0.0.0' ? '<this machine>' : options.host;
    const where = options.relays > 1 ? ` in ${options.relays} processes (pids ${relayPids.join(',')})` : '';
    console.log(`serve: ${path.resolve(options.site)} on ${scheme}://${shown}:${port}/ ` +
        `(relay at /relay${where}, build ${buildId || 'unknown'})`);
    for (const signal of ['SIGINT', 'SIGTERM']) {
      process.on(signal, () => stop().then(() => process.exit(0)));
    }
  }, (e) => {
    console.error(`serve: cannot listen on ${options.host}:${options.port}: ${e.message}`);
    process.exit(1);
  });
}

module.exports = { start, parseArgs };
