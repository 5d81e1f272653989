// The relay on 127.0.0.1: a room's life from code to end, reconnects, desync logs, the version
// check, bad messages and limits, and the site it serves beside it.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const http = require('node:http');
const https = require('node:https');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { start } = require('../serve');
const { chooseDelay } = require('../relay');
const { processForCode } = require('../relay_processes');
const protocol = require('../protocol');
const { Phone } = require('./phone');

const BUILD = 'abcdef0123456789';

async function relay(t, options = {}) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'relay-site-'));
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html>page');
  fs.writeFileSync(path.join(site, 'build-id.txt'), BUILD + '\n');
  const logDir = path.join(site, 'logs');
  const server = await start({ site, host: '127.0.0.1', port: 0, logDir, pings: 2,
    log: () => {}, ...options });
  t.after(async () => {
    await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
  });
  const phone = (opts) => new Phone(`ws://127.0.0.1:${server.port}/relay`, opts);
  return { ...server, phone, logDir, site };
}

// A host and a guest in one started room; returns both phones and their start messages.
async function match(r, setup = { Health: 3 }) {
  const host = r.phone();
  await host.open;
  host.send({ t: 'create', build: BUILD, name: 'Ann', setup });
  const room = await host.next('room');
  const guest = r.phone();
  await guest.open;
  guest.send({ t: 'join', build: BUILD, name: 'Bob', code: room.code.toLowerCase() });
  const starts = [await host.next('start'), await guest.next('start')];
  return { host, guest, code: room.code, starts };
}

test('a room: a code from the alphabet, both phones start alike, touches pass, the room ends', async (t) => {
  const r = await relay(t);
  const { host, guest, code, starts } = await match(r);
  assert.match(code, new RegExp(`^[${protocol.CODE_ALPHABET}]{4}$`));
  assert.equal(starts[0].seed, starts[1].seed);
  assert.equal(starts[0].delay, starts[1].delay);
  assert.ok(starts[0].delay >= 2 && starts[0].delay <= 8, `delay ${starts[0].delay}`);
  assert.deepEqual(starts[0].names, ['Ann', 'Bob']);
  assert.deepEqual(starts[1].setup, { Health: 3 });
  assert.deepEqual([starts[0].side, starts[1].side], [0, 1]);
  assert.notEqual(starts[0].token, starts[1].token);

  host.send({ t: 'in', f: 0, d: '0b100,200' });
  host.send({ t: 'in', f: 1, d: '' });
  guest.send({ t: 'in', f: 0, d: '1m1900,1000' });
  assert.deepEqual(await guest.next('in'), { t: 'in', s: 0, f: 0, d: '0b100,200' });
  assert.deepEqual(await guest.next('in'), { t: 'in', s: 0, f: 1, d: '' });
  assert.deepEqual(await host.next('in'), { t: 'in', s: 1, f: 0, d: '1m1900,1000' });
  host.send({ t: 'hash', f: 0, h: '1f' });
  guest.send({ t: 'hash', f: 0, h: '1f' });

  host.send({ t: 'over' });
  guest.send({ t: 'over' });
  await Promise.all([host.closed, guest.closed]);
  assert.equal(r.relay.rooms.size, 0);
  assert.equal(host.messages.filter((m) => m.t === 'desync').length, 0);
});

test('a wrong code, a full room and an old page each get a message that says what to do', async (t) => {
  const r = await relay(t);
  const cases = [
    [{ t: 'join', build: BUILD, code: 'QQQQ' }, 'no-room', /no room QQQQ: check the code/],
    [{ t: 'create', build: '00000000', name: 'Old' }, 'version', /older version.*reload/],
  ];
  for (const [message, code, reason] of cases) {
    const p = r.phone();
    await p.open;
    p.send(message);
    const error = await p.next('error');
    assert.equal(error.code, code);
    assert.match(error.reason, reason);
    await p.closed;
  }
  const { code } = await match(r);
  const third = r.phone();
  await third.open;
  third.send({ t: 'join', build: BUILD, code });
  assert.match((await third.next('error')).reason, /already has two players/);
});

test('bad messages close only the socket that sent them, with a reason', async (t) => {
  // "far ahead" sends 602 frames at once: more than the default burst allows with the
  // handshake's messages, so the flood rule (a test of its own) is widened here.
  const r = await relay(t, { burst: 5000 });
  const cases = [
    ['not JSON', '{"t":', /not JSON/],
    ['binary', Buffer.from([1, 2, 3]), /binary/],
    ['oversized', JSON.stringify({ t: 'in', f: 0, d: 'x'.repeat(3000) }), /bytes; at most/],
    ['unknown kind', { t: 'teleport' }, /unknown kind/],
    ['before joining', { t: 'in', f: 0, d: '' }, /before "create" or "join"/],
    ['bad touches', { t: 'in', f: 0, d: '0x1,1' }, /not a frame's touches/, true],
    ['off the screen', { t: 'in', f: 0, d: '0b1921,5' }, /outside the screen/, true],
    ['frame out of order', { t: 'in', f: 5, d: '' }, /frame 5; the next frame is 0/, true],
    ['far ahead', null, /more than 600 frames ahead/, true],
    ['hash off the beat', { t: 'hash', f: 7, h: 'ab' }, /every 60 frames/, true],
    ['pause for no known reason', { t: 'pause', why: 'bored' }, /"why" is "tap"/, true],
  ];
  const bystanders = await match(r);
  for (const [name, message, reason, inMatch] of cases) {
    let phone;
    let other = null;
    if (inMatch) {
      const m = await match(r);
      phone = m.host;
      other = m.guest;
    } else {
      phone = r.phone();
      await phone.open;
    }
    if (message === null) {
      for (let f = 0; f <= 601; ++f) {
        phone.send({ t: 'in', f, d: '' });
      }
    } else {
      phone.send(message);
    }
    const closed = await phone.closed;
    assert.match(closed.reason, reason, name);
    if (other) {
      assert.equal((await other.next('away')).side, 0, `${name}: the other phone hears it`);
    }
  }
  // The first room never noticed.
  bystanders.host.send({ t: 'in', f: 0, d: '0b10,10' });
  assert.equal((await bystanders.guest.next('in')).d, '0b10,10');
});

test('an "in" reads the same in the game\'s own form and in any other JSON spelling', () => {
  // The game's exact text takes a shortcut past the JSON parser: each case is that text and
  // the same message spelt otherwise, which goes the general way; both must agree.
  const read = (text) => {
    try {
      return protocol.parseClientMessage(Buffer.from(text), false);
    } catch (e) {
      return `refused: ${e.message}`;
    }
  };
  const cases = [
    ['{"t":"in","f":0,"d":""}', '{ "t": "in", "f": 0, "d": "" }', { t: 'in', f: 0, d: '' }],
    ['{"t":"in","f":1234,"d":"0b12,34;1m1920,1080"}', '{"d":"0b12,34;1m1920,1080","f":1234,"t":"in"}',
      { t: 'in', f: 1234, d: '0b12,34;1m1920,1080' }],
    ['{"t":"in","f":3,"d":"0b1921,5"}', '{"t":"in", "f":3,"d":"0b1921,5"}', /outside the screen/],
    ['{"t":"in","f":3,"d":"0b5,1081"}', '{"t":"in","f":3.0,"d":"0b5,1081"}', /outside the screen/],
    ['{"t":"in","f":3,"d":"0b5;"}', '{"t":"in","f":3,"d":"\\u00300b5;"}', /not a frame's touches/],
    ['{"t":"in","f":3,"d":";;"}', '{"t":"in","f":3,"d":";;" }', /not a frame's touches/],
  ];
  for (const [exact, spelt, want] of cases) {
    for (const text of [exact, spelt]) {
      const got = read(text);
      if (want instanceof RegExp) {
        assert.match(String(got), want, text);
      } else {
        assert.deepEqual(got, want, text);
      }
    }
  }
  // Not the game's form at all: a leading zero is not JSON, a negative frame not a frame.
  assert.match(String(read('{"t":"in","f":01,"d":""}')), /not JSON/);
  assert.match(String(read('{"t":"in","f":-1,"d":""}')), /frame number/);
});

test('a flood closes the socket', async (t) => {
  const r = await relay(t, { rate: 50, burst: 100 });
  const { host, guest } = await match(r);
  for (let i = 0; i < 150; ++i) {
    host.send({ t: i % 2 ? 'resume' : 'pause' });
  }
  assert.match((await host.closed).reason, /more than 50 messages a second/);
  assert.equal((await guest.next('away')).side, 0);
});

test('a phone that reaches the end a frame after the other plays on to it and both end cleanly', async (t) => {
  const r = await relay(t, { keepMs: 2000 });
  // Either phone may be first; the later one may even be away then, and back to play its end.
  for (const [first, awayWhenOver] of [[0, false], [1, false], [0, true]]) {
    const m = await match(r);
    const phones = [m.host, m.guest];
    let later = phones[1 - first];
    phones[first].send({ t: 'in', f: 0, d: '' });
    phones[first].send({ t: 'over' });
    if (awayWhenOver) {
      later.close();
      await later.closed;
      later = r.phone();
      await later.open;
      later.send({ t: 'rejoin', build: BUILD, code: m.code, side: 1 - first, token: m.starts[1 - first].token });
      assert.deepEqual((await later.next('start')).inputs[first], ['']);
    }
    // The later phone's touches and hash for the frames up to its own end are on their way.
    later.send({ t: 'in', f: 0, d: '' });
    later.send({ t: 'in', f: 1, d: `${1 - first}b100,200` });
    later.send({ t: 'hash', f: 0, h: '1f' });
    later.send({ t: 'over' });
    const closed = await Promise.all([phones[first].closed, later.closed]);
    const what = `first ${first}${awayWhenOver ? ', the later one away' : ''}`;
    assert.deepEqual(closed.map((c) => c.code), [1000, 1000], what);
    const endings = ['error', 'closed', 'forfeit', 'desync'];
    assert.deepEqual([...phones[first].messages, ...later.messages].filter((x) => endings.includes(x.t)), [], what);
    assert.equal(r.relay.rooms.has(m.code), false, what);
  }
});

test('a dropped phone rejoins within the keep time and gets the whole log', async (t) => {
  const r = await relay(t, { keepMs: 2000 });
  const { host, guest, code, starts } = await match(r);
  host.send({ t: 'in', f: 0, d: '0b100,100' });
  host.send({ t: 'in', f: 1, d: '0e120,100' });
  guest.send({ t: 'in', f: 0, d: '' });
  await guest.next('in');
  await guest.next('in');
  await host.next('in');
  guest.close();
  assert.equal((await host.next('away')).side, 1);

  const back = r.phone();
  await back.open;
  back.send({ t: 'rejoin', build: BUILD, code, side: 1, token: starts[1].token });
  const again = await back.next('start');
  assert.equal(again.seed, starts[1].seed);
  assert.deepEqual(again.inputs, [['0b100,100', '0e120,100'], ['']]);
  assert.equal((await host.next('back')).side, 1);
  back.send({ t: 'in', f: 1, d: '' });
  assert.equal((await host.next('in')).f, 1);

  // A wrong token is not the player.
  const stranger = r.phone();
  await stranger.open;
  stranger.send({ t: 'rejoin', build: BUILD, code, side: 0, token: '0'.repeat(32) });
  assert.equal((await stranger.next('error')).code, 'no-room');
});

test('a rejoined phone replays the hashes of frames already compared, and is not closed for them', async (t) => {
  const r = await relay(t, { keepMs: 2000 });
  const { host, guest, code, starts } = await match(r);
  // More compared hashes than a phone may have waiting (64), as a match of over a minute has.
  const frames = Array.from({ length: 70 }, (_, i) => i * protocol.HASH_INTERVAL);
  for (const f of frames) {
    host.send({ t: 'hash', f, h: f.toString(16) });
    guest.send({ t: 'hash', f, h: f.toString(16) });
  }
  guest.close();
  await host.next('away');
  const back = r.phone();
  await back.open;
  back.send({ t: 'rejoin', build: BUILD, code, side: 1, token: starts[1].token });
  await back.next('start');
  // The page's game plays the whole log again from the seed and sends every hash on the way.
  for (const f of frames) {
    back.send({ t: 'hash', f, h: f.toString(16) });
  }
  const next = 70 * protocol.HASH_INTERVAL;
  back.send({ t: 'hash', f: next, h: 'aa' });
  host.send({ t: 'hash', f: next, h: 'bb' });
  // Still in the room: the first new frame the two disagree on is heard as a desync.
  assert.deepEqual(await back.next('desync'), { t: 'desync', f: next });
  assert.equal(back.messages.filter((m) => m.t === 'error').length, 0);
});

test('a phone away when the other leaves hears the forfeit when it comes back', async (t) => {
  const r = await relay(t, { keepMs: 2000 });
  const { host, guest, code, starts } = await match(r);
  guest.close();  // a reload: the old page's socket is gone, the new page not yet back
  await host.next('away');
  host.send({ t: 'leave' });
  assert.deepEqual(await host.next('forfeit'), { t: 'forfeit', side: 0, why: 'left' });
  const back = r.phone();
  await back.open;
  back.send({ t: 'rejoin', build: BUILD, code, side: 1, token: starts[1].token });
  assert.deepEqual(await back.next('forfeit'), { t: 'forfeit', side: 0, why: 'left' });
  await back.closed;
  // Once only, and only to the seat's own token.
  const again = r.phone();
  await again.open;
  again.send({ t: 'rejoin', build: BUILD, code, side: 1, token: starts[1].token });
  assert.equal((await again.next('error')).code, 'no-room');
});

test('a phone gone past the keep time, or paused past the limit, forfeits', async (t) => {
  const r = await relay(t, { keepMs: 200, pauseForfeitMs: 300 });
  const gone = await match(r);
  gone.guest.close();
  assert.deepEqual(await gone.host.next('forfeit'), { t: 'forfeit', side: 1, why: 'gone' });

  const away = await match(r);
  away.host.send({ t: 'pause' });
  assert.equal((await away.guest.next('paused')).side, 0);
  const forfeits = await Promise.all([away.host.next('forfeit'), away.guest.next('forfeit')]);
  assert.deepEqual(forfeits.map((f) => [f.side, f.why]), [[0, 'away'], [0, 'away']]);

  // A pause the player tapped: the other phone hears why, and the same limit holds.
  const tapped = await match(r);
  tapped.guest.send({ t: 'pause', why: 'tap' });
  assert.deepEqual(await tapped.host.next('paused'), { t: 'paused', side: 1, why: 'tap' });
  const tappedForfeits = await Promise.all([tapped.host.next('forfeit'), tapped.guest.next('forfeit')]);
  assert.deepEqual(tappedForfeits.map((f) => [f.side, f.why]), [[1, 'paused'], [1, 'paused']],
    'both phones hear that the pause ran out, not that the page was away');

  // A page hidden while its player had paused stays a tapped pause.
  const hidden = await match(r);
  hidden.host.send({ t: 'pause', why: 'tap' });
  hidden.host.send({ t: 'pause' });
  assert.deepEqual(await hidden.guest.next('forfeit'), { t: 'forfeit', side: 0, why: 'paused' });

  const back = await match(r);
  back.host.send({ t: 'pause', why: 'tap' });
  back.host.send({ t: 'resume' });
  assert.equal((await back.guest.next('resumed')).side, 0);
  await new Promise((done) => setTimeout(done, 400));
  assert.equal(back.guest.messages.filter((m) => m.t === 'forfeit').length, 0);
});

test('phones that disagree both hear it, and the merged log replays as an input script', async (t) => {
  const r = await relay(t);
  const { host, guest, starts } = await match(r, { Health: 5, MaxElements: 20 });
  host.send({ t: 'in', f: 0, d: '0b100,200;1b300,400' });
  guest.send({ t: 'in', f: 0, d: '0b1800,900' });
  host.send({ t: 'in', f: 1, d: '0m110,210' });
  guest.send({ t: 'in', f: 1, d: '' });
  host.send({ t: 'in', f: 2, d: '0e110,210' });  // the guest never sent frame 2: not played
  host.send({ t: 'hash', f: 0, h: 'aa' });
  guest.send({ t: 'hash', f: 0, h: 'ab' });
  assert.deepEqual(await host.next('desync'), { t: 'desync', f: 0 });
  assert.deepEqual(await guest.next('desync'), { t: 'desync', f: 0 });

  const files = fs.readdirSync(r.logDir);
  const script = files.find((f) => f.endsWith('.jsonl'));
  assert.ok(script, `a script in ${files}`);
  const lines = fs.readFileSync(path.join(r.logDir, script), 'utf8').trim().split('\n').map(JSON.parse);
  assert.deepEqual(lines, [
    { frame: 0, touch: { finger: 0, phase: 'began', screen: [100, 200] } },
    { frame: 0, touch: { finger: 1, phase: 'began', screen: [300, 400] } },
    { frame: 0, touch: { finger: 10, phase: 'began', screen: [1800, 900] } },
    { frame: 1, touch: { finger: 0, phase: 'moved', screen: [110, 210] } },
  ]);
  const about = JSON.parse(fs.readFileSync(path.join(r.logDir, script.replace('.jsonl', '.json'))));
  assert.equal(about.seed, starts[0].seed);
  assert.equal(about.frames, 2);
  assert.deepEqual(about.replay.slice(about.replay.indexOf('--balance'), about.replay.indexOf('--balance') + 2),
      ['--balance', 'Health=5,MaxElements=20']);
});

test('the delay follows the round trips, from 2 to 8 frames', () => {
  const cases = [
    [[1, 1], [1, 1], 2],
    [[50, 50], [50, 50], 4],   // 50 ms one way: 3 frames in flight, 1 for the frames' phase
    [[40, 90], [40, 50], 6],   // the worst round trip counts: 45 + 25 ms
    [[400], [400], 8],
  ];
  for (const [a, b, frames] of cases) {
    assert.equal(chooseDelay(a, b), frames, `${a} / ${b}`);
  }
});

test('codes name their relay: shard 1 of 4 hands out only its own first letters', async (t) => {
  const r = await relay(t, { shard: 1, shards: 4 });
  for (let i = 0; i < 8; ++i) {
    const p = r.phone();
    await p.open;
    p.send({ t: 'create', build: BUILD });
    const { code } = await p.next('room');
    assert.equal(protocol.CODE_ALPHABET.indexOf(code[0]) % 4, 1, code);
    p.close();
  }
});

test('several relay processes behind one port: new rooms take turns, a join and a rejoin find theirs', async (t) => {
  const r = await relay(t, { relays: 3, keepMs: 2000 });
  assert.equal(new Set(r.relayPids).size, 3);
  assert.equal(r.relay, null);
  const to = (code) => new Phone(`ws://127.0.0.1:${r.port}/relay?room=${code}`);
  const held = new Set();
  for (let i = 0; i < 6; ++i) {
    const host = r.phone();
    await host.open;
    host.send({ t: 'create', build: BUILD, name: 'Ann' });
    const { code } = await host.next('room');
    held.add(processForCode(code, 3));
    const guest = to(code.toLowerCase());
    await guest.open;
    guest.send({ t: 'join', build: BUILD, name: 'Bob', code });
    const starts = [await host.next('start'), await guest.next('start')];
    host.send({ t: 'in', f: 0, d: '0b100,200' });
    assert.deepEqual(await guest.next('in'), { t: 'in', s: 0, f: 0, d: '0b100,200' });
    if (i === 0) {
      guest.close();
      await host.next('away');
      const back = to(code);
      await back.open;
      back.send({ t: 'rejoin', build: BUILD, code, side: 1, token: starts[1].token });
      assert.deepEqual((await back.next('start')).inputs, [['0b100,200'], []]);
    }
  }
  assert.deepEqual([...held].sort(), [0, 1, 2]);
});

test('a room code names its process among the relays of every machine', () => {
  const cases = [
    // code, relays here, this machine, machines: process, or -1 (not held here)
    ['ADDD', 1, 0, 1, 0],
    ['ADDD', 3, 0, 1, 0],     // A is letter 0
    ['cddd', 3, 0, 1, 1],     // C is letter 1, and the case does not matter
    ['YDDD', 3, 0, 1, 0],     // Y is letter 15: 15 mod 3
    ['FDDD', 2, 1, 2, -1],    // F is letter 4: relay 0 of 4, on machine 0
    ['JDDD', 2, 1, 2, 0],     // J is letter 6: relay 2 of 4, the first on machine 1
    ['KDDD', 2, 1, 2, 1],
    ['BDDD', 3, 0, 1, -1],    // no such letter
  ];
  for (const [code, count, shard, shards, k] of cases) {
    assert.equal(processForCode(code, count, shard, shards), k, `${code} ${count} ${shard}/${shards}`);
  }
});

test('the site is served with cross-origin isolation and nothing outside it', async (t) => {
  const r = await relay(t);
  fs.writeFileSync(path.join(path.dirname(r.site), 'secret.txt'), 'no');
  const get = (address) => new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: r.port, path: address }, (res) => {
      let body = '';
      res.on('data', (c) => { body += c; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
    }).on('error', reject);
  });
  const page = await get('/');
  assert.equal(page.status, 200);
  assert.equal(page.body, '<!doctype html>page');
  assert.equal(page.headers['cross-origin-opener-policy'], 'same-origin');
  assert.equal(page.headers['cross-origin-embedder-policy'], 'require-corp');
  for (const address of ['/../secret.txt', '/%2e%2e/secret.txt', '/missing.js']) {
    assert.equal((await get(address)).status, 404, address);
  }
  fs.rmSync(path.join(path.dirname(r.site), 'secret.txt'));
});

test('given a certificate and key, the site is https and the relay wss on the same port', async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'relay-tls-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const cert = path.join(dir, 'cert.pem');
  const key = path.join(dir, 'key.pem');
  execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-subj', '/CN=127.0.0.1',
    '-days', '1', '-keyout', key, '-out', cert], { stdio: 'ignore' });
  const r = await relay(t, { cert, key });
  const page = await new Promise((resolve, reject) => {
    https.get({ host: '127.0.0.1', port: r.port, path: '/', ca: fs.readFileSync(cert),
      checkServerIdentity: () => undefined }, (res) => {
      let body = '';
      res.on('data', (c) => { body += c; });
      res.on('end', () => resolve({ status: res.statusCode, body }));
    }).on('error', reject);
  });
  assert.deepEqual(page, { status: 200, body: '<!doctype html>page' });
  const { WebSocket } = require('ws');
  const ws = new WebSocket(`wss://127.0.0.1:${r.port}/relay`, { ca: fs.readFileSync(cert),
    checkServerIdentity: () => undefined });
  const answer = await new Promise((resolve, reject) => {
    ws.on('open', () => ws.send(JSON.stringify({ t: 'create', build: BUILD, name: 'Tia' })));
    ws.on('message', (data) => resolve(JSON.parse(data.toString())));
    ws.on('error', reject);
  });
  assert.equal(answer.t, 'room');
  ws.close();
});
