// The relay: pairs two phones in a room by a four-letter code and passes each one's touches to
// the other, frame by frame. The phones run the same deterministic game, so touches are all
// they exchange. The relay picks the seed and the input delay (from pings), keeps each room's
// input log while the match lasts (a phone that comes back replays it), compares the phones'
// state hashes, and keeps the merged input log of a match whose phones disagreed, as an input
// script the game's headless runner replays. Rooms are independent: a bad message closes the
// socket that sent it, and nothing else.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const protocol = require('./protocol');

const DEFAULTS = {
  buildId: null,           // the site's build id; a phone with another one is told to reload
  keepMs: 30000,           // a dropped phone's seat is kept this long
  pauseForfeitMs: 20000,   // a phone paused or away (hidden page) this long forfeits
  lobbyMs: 10 * 60000,     // a room nobody joins closes after this long
  pings: 5,                // pings to each phone before the start, to choose the delay
  maxRooms: 20000,         // rooms one relay process holds at once
  maxAheadFrames: 600,     // a phone's input may run this far ahead of the other's
  maxPendingHashes: 64,    // hashes of one phone waiting for the other's
  rate: 240,               // messages per second a phone may send, on average ...
  burst: 600,              // ... and at once
  logDir: null,            // where desync logs go (none kept without it)
  keepAllLogs: false,      // keep every finished match's log too (for tests and debugging)
  delayMs: 0,              // injected one-way delay of everything the relay sends ...
  jitterMs: 0,             // ... plus up to this much more (order is kept)
  shard: 0,                // this relay's number among `shards` (the code's first letter names it)
  shards: 1,
  random: Math.random,     // for the injected jitter only
  log: () => {},           // one line per room event (no touches)
};

const FRAME_MS = 1000 / 60;

// The input delay for a pair of phones: the frames a touch needs to reach the other phone (the
// worst one-way time seen, each phone's half round trip added, so the jitter the pings met is
// in it) plus one, since the two phones' frames are not in step; from 2 to 8.
function chooseDelay(rttsA, rttsB) {
  const oneWay = Math.max(...rttsA) / 2 + Math.max(...rttsB) / 2;
  return Math.min(8, Math.max(2, Math.ceil(oneWay / FRAME_MS) + 1));
}

class Relay {
  constructor(options = {}) {
    this.options = { ...DEFAULTS, ...options };
    this.rooms = new Map();
    // How a match ended, for a phone that was away then and comes back within the keep time:
    // "code/token" -> the message it missed.
    this.ended = new Map();
    this.stats = { messages: 0, rooms: 0, closedForBadInput: 0 };
  }

  // Takes a new WebSocket (from the `ws` package).
  accept(socket) {
    const peer = { socket, room: null, side: -1, tokens: this.options.burst, refilled: Date.now(),
      outbox: [], sendAt: 0, timer: null, closed: false, corked: false };
    socket.on('message', (data, isBinary) => this.receive(peer, data, isBinary));
    socket.on('close', () => this.dropped(peer));
    socket.on('error', () => {});
  }

  // Closes every room and socket (the server is stopping).
  close() {
    for (const room of [...this.rooms.values()]) {
      this.closeRoom(room, 'the relay is stopping');
    }
    for (const { timer } of this.ended.values()) {
      clearTimeout(timer);
    }
    this.ended.clear();
  }

  // --- sending --------------------------------------------------------------------------------

  send(peer, message) {
    this.sendText(peer, JSON.stringify(message));
  }

  sendText(peer, text) {
    if (!peer || peer.closed) {
      return;
    }
    const { delayMs, jitterMs } = this.options;
    if (delayMs === 0 && jitterMs === 0) {
      this.cork(peer);
      peer.socket.send(text);
      return;
    }
    // Injected lag keeps each socket's order, as a real network's does for one connection.
    const at = Math.max(peer.sendAt, Date.now() + delayMs + this.options.random() * jitterMs);
    peer.sendAt = at;
    peer.outbox.push({ at, text });
    this.flushLater(peer);
  }

  // Holds a socket's writes until the current event is handled, so that messages for one phone
  // that arrive together (a backlog read at once when the relay is busy) leave in one write:
  // a write to a socket costs far more than the bytes, and this keeps a busy relay from
  // falling further behind. An idle relay sends each message as soon as it came.
  cork(peer) {
    const tcp = peer.socket._socket;  // the TCP socket under the WebSocket (ws 8)
    if (peer.corked || !tcp || typeof tcp.cork !== 'function') {
      return;
    }
    peer.corked = true;
    tcp.cork();
    process.nextTick(() => {
      peer.corked = false;
      tcp.uncork();
    });
  }

  flushLater(peer) {
    if (peer.timer || peer.outbox.length === 0) {
      return;
    }
    peer.timer = setTimeout(() => {
      peer.timer = null;
      const now = Date.now();
      while (peer.outbox.length && peer.outbox[0].at <= now + 1) {
        const { text } = peer.outbox.shift();
        if (!peer.closed) {
          peer.socket.send(text);
        }
      }
      this.flushLater(peer);
    }, Math.max(0, peer.outbox[0].at - Date.now()));
  }

  // Ends a phone's connection with a reason it can show; nothing else is touched.
  refuse(peer, code, reason) {
    this.send(peer, { t: 'error', code, reason });
    this.closeSocket(peer, code === 'bad' ? 1008 : 1000, reason);
  }

  closeSocket(peer, code, reason) {
    if (peer.closed) {
      return;
    }
    const finish = () => {
      peer.closed = true;
      // A close reason is at most 123 bytes.
      peer.socket.close(code, Buffer.from(reason).subarray(0, 120).toString());
    };
    if (peer.outbox.length) {
      // Lagged messages, the error among them, go out first.
      const last = peer.outbox[peer.outbox.length - 1].at;
      setTimeout(finish, Math.max(0, last - Date.now()) + 5);
    } else {
      finish();
    }
  }

  // --- receiving ------------------------------------------------------------------------------

  receive(peer, data, isBinary) {
    if (peer.closed || peer.ended) {
      return;  // what was on its way when the room ended
    }
    ++this.stats.messages;
    const now = Date.now();
    peer.tokens = Math.min(this.options.burst,
        peer.tokens + (now - peer.refilled) * this.options.rate / 1000);
    peer.refilled = now;
    if (--peer.tokens < 0) {
      this.badInput(peer, `more than ${this.options.rate} messages a second`);
      return;
    }
    let m;
    try {
      m = protocol.parseClientMessage(data, isBinary);
    } catch (e) {
      if (!(e instanceof protocol.BadMessage)) {
        throw e;
      }
      this.badInput(peer, e.message);
      return;
    }
    try {
      this.handle(peer, m);
    } catch (e) {
      if (!(e instanceof protocol.BadMessage)) {
        throw e;
      }
      this.badInput(peer, e.message);
    }
  }

  badInput(peer, what) {
    ++this.stats.closedForBadInput;
    this.options.log(`closed a socket${peer.room ? ' of room ' + peer.room.code : ''}: ${what}`);
    this.refuse(peer, 'bad', `bad message: ${what}`);
  }

  handle(peer, m) {
    const room = peer.room;
    if (m.t === 'create' || m.t === 'join' || m.t === 'rejoin') {
      if (room) {
        throw new protocol.BadMessage(`"${m.t}" from a phone already in room ${room.code}`);
      }
      if (!this.sameBuild(peer, m.build)) {
        return;
      }
      this[m.t](peer, m);
      return;
    }
    if (!room) {
      throw new protocol.BadMessage(`"${m.t}" before "create" or "join"`);
    }
    switch (m.t) {
      case 'pong':
        this.pong(room, peer, m.n);
        break;
      case 'in':
        this.input(room, peer, m);
        break;
      case 'hash':
        this.hash(room, peer, m);
        break;
      case 'pause':
      case 'resume':
        this.pause(room, peer, m.t === 'pause', m.why);
        break;
      case 'leave':
        if (room.state === 'playing') {
          this.forfeit(room, peer.side, 'left');
        } else {
          this.closeRoom(room, 'the other phone left');
        }
        break;
      case 'over':
        this.over(room, peer);
        break;
      default:
        break;
    }
  }

  sameBuild(peer, build) {
    if (this.options.buildId && build !== this.options.buildId) {
      this.refuse(peer, 'version',
          'This page is an older version of the game: reload it to play online.');
      return false;
    }
    return true;
  }

  // --- rooms ----------------------------------------------------------------------------------

  newCode() {
    const { shard, shards } = this.options;
    const alphabet = protocol.CODE_ALPHABET;
    // The first letter names the relay: letter index mod shards == shard.
    const firsts = [...alphabet].filter((_, i) => i % shards === shard);
    for (let tries = 0; tries < 64; ++tries) {
      let code = firsts[crypto.randomInt(firsts.length)];
      while (code.length < protocol.CODE_LENGTH) {
        code += alphabet[crypto.randomInt(alphabet.length)];
      }
      if (!this.rooms.has(code)) {
        return code;
      }
    }
    return null;
  }

  create(peer, m) {
    const code = this.rooms.size < this.options.maxRooms ? this.newCode() : null;
    if (!code) {
      this.refuse(peer, 'full', 'The relay has no free rooms; try again in a minute.');
      return;
    }
    const room = {
      code, state: 'lobby', names: [m.name, null], setup: m.setup, seed: 0, delay: 0,
      tokens: [crypto.randomBytes(16).toString('hex'), crypto.randomBytes(16).toString('hex')],
      peers: [peer, null], inputs: [[], []], hashes: [new Map(), new Map()], rtts: [[], []],
      pingsOut: [0, 0], pingSent: [0, 0], paused: [false, false], over: [false, false],
      timers: { lobby: null, keep: [null, null], pause: [null, null] }, desync: false,
      compared: -1,  // the last frame whose hashes were compared
    };
    room.timers.lobby = setTimeout(() => this.closeRoom(room, 'nobody joined the room'),
        this.options.lobbyMs);
    this.rooms.set(code, room);
    ++this.stats.rooms;
    peer.room = room;
    peer.side = 0;
    this.options.log(`room ${code} created`);
    this.send(peer, { t: 'room', code, side: 0 });
  }

  join(peer, m) {
    const room = this.rooms.get(m.code);
    if (!protocol.isCode(m.code) || !room) {
      this.refuse(peer, 'no-room',
          `There is no room ${m.code.slice(0, 8) || '""'}: check the code on the other phone.`);
      return;
    }
    if (room.state !== 'lobby') {
      this.refuse(peer, 'full', `Room ${m.code} already has two players.`);
      return;
    }
    clearTimeout(room.timers.lobby);
    room.state = 'pinging';
    room.names[1] = m.name;
    room.peers[1] = peer;
    peer.room = room;
    peer.side = 1;
    this.options.log(`room ${room.code} joined`);
    for (const side of [0, 1]) {
      this.send(room.peers[side], { t: 'joined', names: room.names, side });
      this.ping(room, side);
    }
  }

  ping(room, side) {
    room.pingSent[side] = Date.now();
    this.send(room.peers[side], { t: 'ping', n: ++room.pingsOut[side] });
  }

  pong(room, peer, n) {
    const side = peer.side;
    if (room.state !== 'pinging' || n !== room.pingsOut[side] ||
        room.rtts[side].length >= this.options.pings) {
      return;  // a late or repeated answer tells nothing
    }
    room.rtts[side].push(Date.now() - room.pingSent[side]);
    if (room.rtts[side].length < this.options.pings) {
      this.ping(room, side);
    } else if (room.rtts[1 - side].length >= this.options.pings) {
      this.start(room);
    }
  }

  startMessage(room, side) {
    return { t: 'start', code: room.code, side, seed: room.seed, delay: room.delay,
      names: room.names, setup: room.setup, token: room.tokens[side] };
  }

  start(room) {
    room.state = 'playing';
    room.seed = crypto.randomInt(0, 2 ** 31);
    room.delay = chooseDelay(room.rtts[0], room.rtts[1]);
    this.options.log(`room ${room.code} starts: delay ${room.delay} frames ` +
        `(round trips ${room.rtts[0].join('/')} and ${room.rtts[1].join('/')} ms)`);
    for (const side of [0, 1]) {
      this.send(room.peers[side], this.startMessage(room, side));
    }
  }

  rejoin(peer, m) {
    const room = this.rooms.get(m.code);
    // A phone back after the other reached the end may still play its way there.
    const seated = room && (room.state === 'playing' || (room.state === 'over' && !room.over[m.side]));
    if (!seated || room.tokens[m.side] !== m.token) {
      const missed = this.ended.get(`${m.code}/${m.token}`);
      if (missed) {
        // The match ended while this phone's seat was empty: it hears how, as it would have.
        this.ended.delete(`${m.code}/${m.token}`);
        clearTimeout(missed.timer);
        this.send(peer, missed.message);
        this.closeSocket(peer, 1000, 'over');
        return;
      }
      this.refuse(peer, 'no-room', `The match in room ${m.code} is over.`);
      return;
    }
    const old = room.peers[m.side];
    if (old) {
      // The phone came back before its old socket was seen to drop.
      old.room = null;
      this.closeSocket(old, 1000, 'the phone connected again');
    }
    clearTimeout(room.timers.keep[m.side]);
    room.timers.keep[m.side] = null;
    room.peers[m.side] = peer;
    peer.room = room;
    peer.side = m.side;
    this.options.log(`room ${room.code}: side ${m.side} is back`);
    this.send(peer, { ...this.startMessage(room, m.side), inputs: room.inputs,
      paused: room.paused });
    this.send(room.peers[1 - m.side], { t: 'back', side: m.side });
  }

  dropped(peer) {
    const room = peer.room;
    peer.closed = true;
    clearTimeout(peer.timer);
    if (!room) {
      return;
    }
    peer.room = null;
    room.peers[peer.side] = null;
    if (room.state === 'lobby' || room.state === 'pinging') {
      this.closeRoom(room, 'the other phone left');
    } else if (room.state === 'playing') {
      const side = peer.side;
      this.send(room.peers[1 - side], { t: 'away', side });
      room.timers.keep[side] = setTimeout(() => this.forfeit(room, side, 'gone'),
          this.options.keepMs);
    } else if (!room.peers[0] && !room.peers[1]) {
      this.closeRoom(room, 'over');
    }
  }

  input(room, peer, m) {
    if (room.state === 'over') {
      // The other phone reached the end first (the two phones' frames are not in step): this
      // one plays on to the same end with the touches it has, and its own are not needed.
      return;
    }
    if (room.state !== 'playing') {
      throw new protocol.BadMessage(`"in" while the room is not playing`);
    }
    const side = peer.side;
    const mine = room.inputs[side];
    if (m.f !== mine.length) {
      throw new protocol.BadMessage(`"in" of frame ${m.f}; the next frame is ${mine.length}`);
    }
    if (m.f - room.inputs[1 - side].length > this.options.maxAheadFrames) {
      throw new protocol.BadMessage(`"in" of frame ${m.f} is more than ` +
          `${this.options.maxAheadFrames} frames ahead of the other phone`);
    }
    mine.push(m.d);
    // Written out rather than stringified: the touches are checked to need no escapes, and
    // this runs for every frame of every phone.
    this.sendText(room.peers[1 - side], `{"t":"in","s":${side},"f":${m.f},"d":"${m.d}"}`);
  }

  hash(room, peer, m) {
    if (room.state !== 'playing') {
      return;  // hashes that were on their way when the match ended
    }
    const side = peer.side;
    const other = room.hashes[1 - side];
    if (other.has(m.f)) {
      const theirs = other.get(m.f);
      other.delete(m.f);
      room.compared = Math.max(room.compared, m.f);
      if (theirs !== m.h) {
        this.desync(room, m.f);
      }
      return;
    }
    if (m.f <= room.compared) {
      // A phone back after a drop plays the match again from the seed and sends the hashes of
      // frames the two phones compared before it dropped: the other phone sends each hash once,
      // so these would wait for ever and, after a minute of play, close the phone as a flood.
      return;
    }
    const mine = room.hashes[side];
    if (mine.size >= this.options.maxPendingHashes) {
      throw new protocol.BadMessage(`more than ${this.options.maxPendingHashes} hashes ` +
          'the other phone has not sent');
    }
    mine.set(m.f, m.h);
  }

  // A phone that stops playing (its player paused, or its page is hidden) stops sending its
  // touches, so the other phone's match stands still too within the input delay; the other
  // phone is told why, and a pause as long as `pauseForfeitMs` forfeits, whichever it was: the
  // forfeit says which ("paused" for a tapped pause, "away" for a hidden page).
  pause(room, peer, paused, why) {
    const side = peer.side;
    if (room.state !== 'playing' || !!room.paused[side] === paused) {
      return;
    }
    // What a rejoining phone is told (its start's "paused"): false, true (hidden) or "tap".
    room.paused[side] = paused && (why || true);
    clearTimeout(room.timers.pause[side]);
    room.timers.pause[side] = paused
      ? setTimeout(() => this.forfeit(room, side, room.paused[side] === 'tap' ? 'paused' : 'away'),
        this.options.pauseForfeitMs)
      : null;
    this.send(room.peers[1 - side], paused && why ? { t: 'paused', side, why } :
      { t: paused ? 'paused' : 'resumed', side });
  }

  over(room, peer) {
    room.over[peer.side] = true;
    if (room.state === 'playing') {
      room.state = 'over';
      this.keepLog(room, 'match');
      // The other phone says so too within moments (or, if its seat is empty, when it is back
      // and has replayed the match); a room is never left behind.
      room.timers.lobby = setTimeout(() => this.closeRoom(room, 'over'), this.options.keepMs);
    }
    if (room.over[0] && room.over[1]) {
      this.closeRoom(room, 'over');
    }
  }

  forfeit(room, side, why) {
    if (room.state !== 'playing') {
      return;
    }
    room.state = 'over';
    this.options.log(`room ${room.code}: side ${side} forfeits (${why})`);
    for (const s of [0, 1]) {
      this.send(room.peers[s], { t: 'forfeit', side, why });
    }
    this.keepForTheAway(room, { t: 'forfeit', side, why });
    this.keepLog(room, 'match');
    this.closeRoom(room, 'over');
  }

  desync(room, frame) {
    room.state = 'over';
    room.desync = true;
    const file = this.keepLog(room, 'desync');
    this.options.log(`room ${room.code}: the phones disagree at frame ${frame}` +
        (file ? `; input log ${file}` : ''));
    for (const s of [0, 1]) {
      this.send(room.peers[s], { t: 'desync', f: frame });
    }
    this.keepForTheAway(room, { t: 'desync', f: frame });
    this.closeRoom(room, 'desync');
  }

  // Keeps the message that ends a match for each phone whose seat is empty (its socket dropped,
  // or its page is reloading), for as long as its seat would have been kept.
  keepForTheAway(room, message) {
    for (const side of [0, 1]) {
      if (!room.peers[side]) {
        const key = `${room.code}/${room.tokens[side]}`;
        const timer = setTimeout(() => this.ended.delete(key), this.options.keepMs);
        timer.unref?.();
        this.ended.set(key, { message, timer });
      }
    }
  }

  // Writes the merged input log of a room (a desync's always, a finished match's when asked),
  // with the command that replays it; returns the script's path.
  keepLog(room, kind) {
    const { logDir, keepAllLogs } = this.options;
    if (!logDir || (kind !== 'desync' && !keepAllLogs)) {
      return null;
    }
    fs.mkdirSync(logDir, { recursive: true });
    const stamp = new Date().toISOString().replace(/[:.]/g, '-');
    const base = path.join(logDir, `${kind}-${room.code}-${stamp}`);
    fs.writeFileSync(`${base}.jsonl`, protocol.mergedScript(room.inputs));
    const balance = protocol.balanceArgument(room.setup);
    const frames = Math.min(room.inputs[0].length, room.inputs[1].length);
    fs.writeFileSync(`${base}.json`, JSON.stringify({
      code: room.code, seed: room.seed, delay: room.delay, names: room.names, setup: room.setup,
      frames, script: path.basename(`${base}.jsonl`),
      replay: ['cauldron-clash', '--headless', '--online', '--scene', '1', '--seed',
        String(room.seed), ...(balance ? ['--balance', balance] : []), '--input',
        `${base}.jsonl`, '--frames', String(frames), '--trace', '--state-hash',
        String(protocol.HASH_INTERVAL)],
    }, null, 2) + '\n');
    return `${base}.jsonl`;
  }

  closeRoom(room, why) {
    if (!this.rooms.has(room.code)) {
      return;
    }
    this.rooms.delete(room.code);
    clearTimeout(room.timers.lobby);
    for (const t of [...room.timers.keep, ...room.timers.pause]) {
      clearTimeout(t);
    }
    this.options.log(`room ${room.code} closed: ${why}`);
    for (const peer of room.peers) {
      if (peer) {
        peer.room = null;
        peer.ended = true;
        if (why !== 'over' && why !== 'desync') {
          this.send(peer, { t: 'closed', reason: why });
        }
        this.closeSocket(peer, 1000, why);
      }
    }
  }
}

module.exports = { Relay, chooseDelay, DEFAULTS };
