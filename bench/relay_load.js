// Load test of the online relay on loopback: many rooms at once, each with two phones sending a
// frame's touches 60 times a second, as a match does. The relay runs in its own process
// (server/serve.js, as scripts/serve starts it); the phones all run here. For each number of
// rooms it prints the messages the relay passed per second and the time a message took from
// one phone through the relay to the other (p50, p99), beside the target. The phones are spread
// over a few worker processes, so that the relay, not the phones, is what is measured.
//
//   NODE_PATH=/usr/share/nodejs node bench/relay_load.js [ROOMS,ROOMS,...] [SECONDS] [WORKERS]
//
// Every socket is on 127.0.0.1; each step lasts SECONDS (default 5) and then stops by itself.
// It also prints the relay's own CPU time while the phones send (from /proc, on Linux): per
// message passed, that figure hardly depends on what else the machine runs, where the latency
// does, so it says how many rooms a free core would carry.
'use strict';

const { fork, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Phone } = require('../server/test/phone');

const WORKER = process.argv[2] === 'worker';
const STEPS = WORKER ? [] : (process.argv[2] || '50,200,500').split(',').map(Number);
const SECONDS = Number(process.argv[3] || 5);
const WORKERS = Number(process.argv[4] || 4);
// What one relay process should carry: this many rooms at 60 Hz with a p99 under this.
const TARGET_ROOMS = 500;
const TARGET_P99_MS = 20;
const BUILD = '0123456789abcdef';

function startRelay() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'relay-load-'));
  fs.writeFileSync(path.join(site, 'index.html'), 'load test');
  fs.writeFileSync(path.join(site, 'build-id.txt'), BUILD);
  const child = spawn(process.execPath, [path.join(__dirname, '..', 'server', 'serve.js'), '--site',
    site, '--host', '127.0.0.1', '--port', '0', '--log-dir', path.join(site, 'logs')],
  { env: { ...process.env, NODE_PATH: '/usr/share/nodejs' }, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) {
        child.stdout.removeAllListeners('data');
        child.stdout.resume();
        resolve({ port: Number(m[1]), pid: child.pid,
          stop: () => { child.kill(); fs.rmSync(site, { recursive: true, force: true }); } });
      }
    });
    child.on('exit', (code) => reject(new Error(`the relay exited (${code}): ${text}`)));
  });
}

async function openRoom(url) {
  const host = new Phone(url);
  await host.open;
  host.send({ t: 'create', build: BUILD, name: 'A' });
  const { code } = await host.next('room', 10000);
  const guest = new Phone(url);
  await guest.open;
  guest.send({ t: 'join', build: BUILD, name: 'B', code });
  await Promise.all([host.next('start', 10000), guest.next('start', 10000)]);
  return [host, guest];
}

function percentile(sorted, p) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))] : NaN;
}

async function step(url, rooms, seconds) {
  const phones = [];
  for (let i = 0; i < rooms; i += 25) {
    const batch = await Promise.all(Array.from({ length: Math.min(25, rooms - i) }, () => openRoom(url)));
    phones.push(...batch.flat());
  }
  const sentAt = new Map();  // "phone index:frame" -> time sent
  const latencies = [];
  let delivered = 0;
  phones.forEach((p, i) => {
    const partner = i ^ 1;
    p.keep = false;
    p.onMessage = (m) => {
      if (m.t === 'in') {
        const key = `${partner}:${m.f}`;
        const t = sentAt.get(key);
        if (t !== undefined) {
          latencies.push(performance.now() - t);
          sentAt.delete(key);
        }
        ++delivered;
      }
    };
  });
  // Everyone sends a frame every 1/60 s: a dragging finger's event every other frame.
  if (process.send) {
    process.send({ sending: true });
  }
  let frame = 0;
  const start = performance.now();
  await new Promise((done) => {
    const tick = () => {
      const now = performance.now();
      const due = Math.floor((now - start) / (1000 / 60));
      while (frame <= due) {
        const d = frame % 2 ? '0m812,540' : '';
        phones.forEach((p, i) => {
          sentAt.set(`${i}:${frame}`, performance.now());
          p.send(`{"t":"in","f":${frame},"d":"${d}"}`);
        });
        ++frame;
      }
      if (now - start < seconds * 1000) {
        setTimeout(tick, 4);
      } else {
        setTimeout(done, 500);  // the last messages arrive
      }
    };
    tick();
  });
  const elapsed = (performance.now() - start) / 1000;
  for (const p of phones) {
    p.close();
  }
  return { latencies, delivered, elapsed, lost: phones.length * frame - delivered };
}

// CPU seconds process `pid` has used (user and system), or NaN where /proc cannot tell.
function cpuSeconds(pid) {
  try {
    const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
    return (Number(fields[11]) + Number(fields[12])) / 100;  // utime, stime in clock ticks
  } catch (e) {
    return NaN;
  }
}

// Plays `rooms` rooms in each of `WORKERS` processes at once and merges what they measured,
// with the relay's CPU time from when all of them send until the first one stops.
async function spread(url, rooms, relayPid) {
  const shares = Array.from({ length: WORKERS }, (_, i) =>
    Math.floor(rooms / WORKERS) + (i < rooms % WORKERS ? 1 : 0)).filter((n) => n > 0);
  let sending = 0;
  let cpu = null;
  const results = await Promise.all(shares.map((n) => new Promise((resolve, reject) => {
    const child = fork(__filename, ['worker', String(SECONDS), url, String(n)]);
    child.on('message', (m) => {
      if (m.sending) {
        if (++sending === shares.length) {
          cpu = { at: performance.now(), used: cpuSeconds(relayPid) };
        }
        return;
      }
      if (cpu && cpu.seconds === undefined) {
        cpu.seconds = (performance.now() - cpu.at) / 1000;
        cpu.used = cpuSeconds(relayPid) - cpu.used;
      }
      resolve(m);
    });
    child.once('exit', (code) => code && reject(new Error(`a worker exited with ${code}`)));
  })));
  const latencies = results.flatMap((r) => r.latencies).sort((a, b) => a - b);
  const elapsed = Math.max(...results.map((r) => r.elapsed));
  const perSecond = results.reduce((n, r) => n + r.delivered, 0) / elapsed;
  const core = cpu ? cpu.used / cpu.seconds : NaN;
  return { rooms, perSecond, p50: percentile(latencies, 0.5), p99: percentile(latencies, 0.99),
    lost: results.reduce((n, r) => n + r.lost, 0), core, usPerMessage: core * 1e6 / perSecond };
}

if (WORKER) {
  const [, , , seconds, url, rooms] = process.argv;
  step(url, Number(rooms), Number(seconds)).then((r) => {
    process.send(r, () => process.exit(0));
  }, (e) => {
    console.error(`relay_load worker: ${e.message}`);
    process.exit(1);
  });
} else {
  main();
}

async function main() {
  const relay = await startRelay();
  const url = `ws://127.0.0.1:${relay.port}/relay`;
  console.log(`relay load test on loopback, ${SECONDS} s per step, every phone at 60 Hz, ` +
      `the phones in ${WORKERS} processes ` +
      `(target: ${TARGET_ROOMS} rooms with p99 under ${TARGET_P99_MS} ms)`);
  try {
    for (const rooms of STEPS) {
      const r = await spread(url, rooms, relay.pid);
      const met = r.p99 < TARGET_P99_MS ? 'met' : 'not met';
      console.log(`  ${String(r.rooms).padStart(5)} rooms: ${Math.round(r.perSecond).toString().padStart(7)} ` +
          `messages/s passed, relay latency p50 ${r.p50.toFixed(2)} ms, p99 ${r.p99.toFixed(2)} ms ` +
          `(p99 target ${TARGET_P99_MS} ms: ${met}), ${r.lost} not arrived; relay CPU ` +
          `${Math.round(100 * r.core)}% of a core, ${r.usPerMessage.toFixed(1)} us per message`);
    }
  } catch (e) {
    console.error(`relay_load: ${e.message}`);
    process.exitCode = 1;
  } finally {
    relay.stop();
  }
}
