// Load test of the online relay on loopback: many rooms at once, each with two phones sending a
// frame's touches 60 times a second, as a match does. The relay runs in its own process or
// processes (server/serve.js, as scripts/serve starts it); the phones all run here. For each
// number of rooms it prints the messages the relay passed per second and the time a message
// took from one phone through the relay to the other (p50, p99), beside the target. The phones
// are spread over a few worker processes, so that the relay, not the phones, is what is measured.
//
//   NODE_PATH=/usr/share/nodejs node bench/relay_load.js [ROOMS,ROOMS,...] [SECONDS] [WORKERS]
//       [--relays N] [--relay-cpus LIST --phone-cpus LIST]
//
// --relays N runs N relay processes behind the one port (`scripts/serve --relays N`). With
// --relay-cpus and --phone-cpus (taskset lists, e.g. 0-3 and 4-11) the relay and the phones
// each keep to their own cores, so that neither starves the other of a core and what else the
// machine runs does not share theirs as much; the figures say which cores they had.
//
// Every socket is on 127.0.0.1; each step lasts SECONDS (default 5) and then stops by itself.
// It also prints the relay's own CPU time while the phones send (from /proc, on Linux): per
// message passed, that figure hardly depends on what else the machine runs, where the latency
// does, so it says how many rooms a free core would carry.
'use strict';

const { execFileSync, fork, spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Phone } = require('../server/test/phone');

const WORKER = process.argv[2] === 'worker';
const FLAGS = { '--relays': '1', '--relay-cpus': null, '--phone-cpus': null };
const ARGS = [];
for (let i = 2; i < process.argv.length; ++i) {
  if (!WORKER && process.argv[i] in FLAGS) {
    FLAGS[process.argv[i]] = process.argv[++i];
  } else {
    ARGS.push(process.argv[i]);
  }
}
const STEPS = WORKER ? [] : (ARGS[0] || '50,200,500').split(',').map(Number);
const SECONDS = Number(ARGS[1] || 5);
const WORKERS = Number(ARGS[2] || 4);
const RELAYS = Number(FLAGS['--relays']);
// What one relay process should carry: this many rooms at 60 Hz with a p99 under this.
const TARGET_ROOMS = 500;
const TARGET_P99_MS = 20;
const BUILD = '0123456789abcdef';

function startRelay() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'relay-load-'));
  fs.writeFileSync(path.join(site, 'index.html'), 'load test');
  fs.writeFileSync(path.join(site, 'build-id.txt'), BUILD);
  const serve = [process.execPath, path.join(__dirname, '..', 'server', 'serve.js'), '--site',
    site, '--host', '127.0.0.1', '--port', '0', '--log-dir', path.join(site, 'logs'),
    '--relays', String(RELAYS)];
  // The relay's processes inherit the cores it is started on.
  const cpus = FLAGS['--relay-cpus'];
  const command = cpus ? ['taskset', '-c', cpus, ...serve] : serve;
  const child = spawn(command[0], command.slice(1),
      { env: { ...process.env, NODE_PATH: '/usr/share/nodejs' }, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /127\.0\.0\.1:(\d+)\/.*\n/.exec(text);
      if (m) {
        child.stdout.removeAllListeners('data');
        child.stdout.resume();
        // The serving process, and the relay processes it started (it names them).
        const many = /pids ([\d,]+)/.exec(text);
        const pids = [child.pid, ...(many ? many[1].split(',').map(Number) : [])];
        resolve({ port: Number(m[1]), pids,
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
  const guest = new Phone(`${url}?room=${code}`);  // as the page names the room it joins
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
  // Everyone sends a frame every 1/60 s: a dragging finger's event every other frame. Phones'
  // frame clocks are not in step with one another, so each phone's frames begin at its own
  // point of the 1/60 s (spread evenly); were they all in step, every message of every room
  // would reach the relay in the same instant, which no real set of phones does
  // (ALIGNED=1 sends them so, for comparison).
  if (process.send) {
    process.send({ sending: true });
  }
  const FRAME_MS = 1000 / 60;
  const phase = phones.map((_, i) => (process.env.ALIGNED === '1' ? 0 : ((i * 0.618034) % 1) * FRAME_MS));
  const next = phones.map(() => 0);
  const start = performance.now();
  await new Promise((done) => {
    const tick = () => {
      const now = performance.now();
      phones.forEach((p, i) => {
        const due = Math.floor((now - start - phase[i]) / FRAME_MS);
        for (; next[i] <= due; ++next[i]) {
          const f = next[i];
          sentAt.set(`${i}:${f}`, performance.now());
          p.send(`{"t":"in","f":${f},"d":"${f % 2 ? '0m812,540' : ''}"}`);
        }
      });
      if (now - start < seconds * 1000) {
        setTimeout(tick, 1);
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
  return { latencies, delivered, elapsed, lost: next.reduce((n, f) => n + f, 0) - delivered };
}

// CPU seconds processes `pids` have used (user and system), or NaN where /proc cannot tell.
function cpuSeconds(pids) {
  let sum = 0;
  for (const pid of pids) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      sum += (Number(fields[11]) + Number(fields[12])) / 100;  // utime, stime in clock ticks
    } catch (e) {
      return NaN;
    }
  }
  return sum;
}

// Plays `rooms` rooms in each of `WORKERS` processes at once and merges what they measured,
// with the relay's CPU time from when all of them send until the first one stops.
async function spread(url, rooms, relayPids) {
  const shares = Array.from({ length: WORKERS }, (_, i) =>
    Math.floor(rooms / WORKERS) + (i < rooms % WORKERS ? 1 : 0)).filter((n) => n > 0);
  let sending = 0;
  let cpu = null;
  const workers = [];
  const results = await Promise.all(shares.map((n) => new Promise((resolve, reject) => {
    const child = fork(__filename, ['worker', String(SECONDS), url, String(n)]);
    workers.push(child.pid);
    child.on('message', (m) => {
      if (m.sending) {
        if (++sending === shares.length) {
          cpu = { at: performance.now(), used: cpuSeconds(relayPids), phones: cpuSeconds(workers) };
        }
        return;
      }
      if (cpu && cpu.seconds === undefined) {
        cpu.seconds = (performance.now() - cpu.at) / 1000;
        cpu.used = cpuSeconds(relayPids) - cpu.used;
        cpu.phones = cpuSeconds(workers) - cpu.phones;
      }
      resolve(m);
    });
    child.once('exit', (code) => code && reject(new Error(`a worker exited with ${code}`)));
  })));
  const latencies = results.flatMap((r) => r.latencies).sort((a, b) => a - b);
  const elapsed = Math.max(...results.map((r) => r.elapsed));
  const perSecond = results.reduce((n, r) => n + r.delivered, 0) / elapsed;
  const core = cpu ? cpu.used / cpu.seconds : NaN;
  // The phones' processes, each of its own core at most: near 100% each, they are what lags.
  const phoneCore = cpu ? cpu.phones / cpu.seconds / shares.length : NaN;
  return { rooms, perSecond, p50: percentile(latencies, 0.5), p99: percentile(latencies, 0.99),
    lost: results.reduce((n, r) => n + r.lost, 0), core, usPerMessage: core * 1e6 / perSecond,
    phoneCore };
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
  if (FLAGS['--phone-cpus']) {
    // The phones' worker processes inherit this.
    execFileSync('taskset', ['-p', '-c', FLAGS['--phone-cpus'], String(process.pid)], { stdio: 'ignore' });
  }
  const relay = await startRelay();
  const url = `ws://127.0.0.1:${relay.port}/relay`;
  const cores = (flag) => (FLAGS[flag] ? ` on cores ${FLAGS[flag]}` : '');
  console.log(`relay load test on loopback, ${SECONDS} s per step, every phone at 60 Hz; ` +
      `the relay in ${RELAYS} process${RELAYS > 1 ? 'es' : ''}${cores('--relay-cpus')}, ` +
      `the phones in ${WORKERS} processes${cores('--phone-cpus')}; load average ` +
      `${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores ` +
      `(target: ${TARGET_ROOMS} rooms with p99 under ${TARGET_P99_MS} ms)`);
  try {
    for (const rooms of STEPS) {
      const r = await spread(url, rooms, relay.pids);
      const met = r.p99 < TARGET_P99_MS ? 'met' : 'not met';
      console.log(`  ${String(r.rooms).padStart(5)} rooms: ${Math.round(r.perSecond).toString().padStart(7)} ` +
          `messages/s passed, relay latency p50 ${r.p50.toFixed(2)} ms, p99 ${r.p99.toFixed(2)} ms ` +
          `(p99 target ${TARGET_P99_MS} ms: ${met}), ${r.lost} not arrived; relay CPU ` +
          `${Math.round(100 * r.core)}% of a core, ${r.usPerMessage.toFixed(1)} us per message; ` +
          `each phones' process ${Math.round(100 * r.phoneCore)}% of a core; ` +
          `load average ${os.loadavg()[0].toFixed(1)}`);
    }
  } catch (e) {
    console.error(`relay_load: ${e.message}`);
    process.exitCode = 1;
  } finally {
    relay.stop();
  }
}
