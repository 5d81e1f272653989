// The messages between a phone and the relay, and the checks every message from a phone passes
// before the relay acts on it. Messages are JSON text, one object each, with its kind in "t".
// docs/online.md lists them; this file is what the relay enforces.
'use strict';

// Room codes: four letters from an alphabet without look-alikes (no B/8, G/6, I/L/1, O/Q/0,
// S/5, U/V, Z/2), so a code read off a screen and typed on a phone comes out right.
const CODE_ALPHABET = 'ACDEFHJKMNPRTWXY';
const CODE_LENGTH = 4;

// The largest message a phone may send, in bytes. A frame's touches are a few dozen bytes; the
// largest message is a room's set-up with its balance values.
const MAX_MESSAGE_BYTES = 2048;
// A frame's touches: up to ten fingers of one phone, each "<finger><phase><x>,<y>", ';' between.
// Phases: b began, m moved, e ended, c canceled (a finger held still sends nothing). Points are
// whole pixels of the game's 1920 x 1080 screen, origin bottom-left, y up.
const TOUCH_CODE = /^(?:\d[bmec]\d{1,4},\d{1,4})(?:;\d[bmec]\d{1,4},\d{1,4}){0,9}$/;
const SCREEN_WIDTH = 1920;
const SCREEN_HEIGHT = 1080;
// Each side's fingers in the merged input script: the left player's are 0-9, the right's 10-19.
const FINGERS_PER_SIDE = 10;
const PHASES = { b: 'began', m: 'moved', e: 'ended', c: 'canceled' };
// The state hash is sent every this many frames.
const HASH_INTERVAL = 60;

const NAME_MAX = 16;
// The set-up a host sends (the balance of its menu): at most this many whole-number fields.
const SETUP_MAX_FIELDS = 16;
const SETUP_FIELD = /^[A-Za-z][A-Za-z0-9]{0,31}$/;
const BUILD_ID = /^[0-9a-f]{8,64}$/;
const TOKEN = /^[0-9a-f]{32}$/;
const HASH = /^[0-9a-f]{1,32}$/;

// The message a match sends sixty times a second from each phone, exactly as the game writes
// it: read without the general JSON parser, which is most of what the relay spends on a frame.
// Anything else (other spacing, field order, escapes) goes the general way, with the same result.
const IN_TEXT = /^\{"t":"in","f":(0|[1-9]\d{0,14}),"d":"([0-9bmec,;]*)"\}$/;

class BadMessage extends Error {}

function fail(what) {
  throw new BadMessage(what);
}

function isCode(text) {
  return typeof text === 'string' && text.length === CODE_LENGTH &&
      [...text].every((c) => CODE_ALPHABET.includes(c));
}

// What a player typed as a code, as the relay compares it: upper case, no spaces.
function normaliseCode(text) {
  return typeof text === 'string' ? text.replace(/\s+/g, '').toUpperCase() : '';
}

// A player's name as others see it: printable, trimmed, at most NAME_MAX characters.
function cleanName(text, fallback) {
  if (typeof text !== 'string') {
    return fallback;
  }
  const clean = [...text.replace(/[\u0000-\u001f\u007f-\u009f]/g, '').trim()].slice(0, NAME_MAX)
      .join('').trim();
  return clean || fallback;
}

function checkSetup(setup) {
  if (setup === undefined) {
    return {};
  }
  if (typeof setup !== 'object' || setup === null || Array.isArray(setup)) {
    fail('"setup" must be an object of whole numbers');
  }
  const keys = Object.keys(setup);
  if (keys.length > SETUP_MAX_FIELDS) {
    fail(`"setup" has ${keys.length} fields; at most ${SETUP_MAX_FIELDS}`);
  }
  const out = {};
  for (const key of keys) {
    const value = setup[key];
    if (!SETUP_FIELD.test(key) || !Number.isInteger(value) || Math.abs(value) > 1e6) {
      fail(`"setup.${key.slice(0, 32)}" must be a whole number up to a million`);
    }
    out[key] = value;
  }
  return out;
}

// Parses one message from a phone and checks its fields; throws BadMessage saying what is wrong.
function parseClientMessage(data, isBinary) {
  if (isBinary) {
    fail('binary message; the relay takes JSON text');
  }
  if (data.length > MAX_MESSAGE_BYTES) {
    fail(`message of ${data.length} bytes; at most ${MAX_MESSAGE_BYTES}`);
  }
  const text = data.toString('utf8');
  const fast = IN_TEXT.exec(text);
  if (fast) {
    return checkTouches({ t: 'in', f: Number(fast[1]), d: fast[2] });
  }
  let m;
  try {
    m = JSON.parse(text);
  } catch (e) {
    fail('not JSON');
  }
  if (typeof m !== 'object' || m === null || Array.isArray(m) || typeof m.t !== 'string') {
    fail('expected an object with a kind "t"');
  }
  const frame = () => {
    if (!Number.isInteger(m.f) || m.f < 0) {
      fail(`"${m.t}": "f" must be a frame number`);
    }
  };
  const build = () => {
    if (typeof m.build !== 'string' || !BUILD_ID.test(m.build)) {
      fail(`"${m.t}": "build" must be the page's build id`);
    }
  };
  switch (m.t) {
    case 'create':
      build();
      return { t: m.t, build: m.build, name: cleanName(m.name, 'Player 1'), setup: checkSetup(m.setup) };
    case 'join':
      build();
      if (typeof m.code !== 'string' || m.code.length > 16) {
        fail('"join": "code" must be the room code');
      }
      return { t: m.t, build: m.build, name: cleanName(m.name, 'Player 2'), code: normaliseCode(m.code) };
    case 'rejoin':
      build();
      if (!isCode(m.code) || (m.side !== 0 && m.side !== 1) || typeof m.token !== 'string' ||
          !TOKEN.test(m.token)) {
        fail('"rejoin" needs the room "code", the "side" (0 or 1) and its "token"');
      }
      return { t: m.t, build: m.build, code: m.code, side: m.side, token: m.token };
    case 'pong':
      if (!Number.isInteger(m.n)) {
        fail('"pong": "n" must be the ping\'s number');
      }
      return { t: m.t, n: m.n };
    case 'in':
      frame();
      if (typeof m.d !== 'string') {
        fail(`"in" of frame ${m.f}: "d" is not a frame's touches`);
      }
      return checkTouches({ t: m.t, f: m.f, d: m.d });
    case 'hash':
      frame();
      if (m.f % HASH_INTERVAL !== 0 || typeof m.h !== 'string' || !HASH.test(m.h)) {
        fail(`"hash": a hex "h" every ${HASH_INTERVAL} frames`);
      }
      return { t: m.t, f: m.f, h: m.h };
    case 'pause':
      // The player paused the match ("tap"), or the page was hidden (no "why").
      if (m.why !== undefined && m.why !== 'tap') {
        fail('"pause": "why" is "tap" or left out');
      }
      return m.why ? { t: m.t, why: m.why } : { t: m.t };
    case 'resume':
    case 'leave':
    case 'over':
      return { t: m.t };
    default:
      fail(`unknown kind "${String(m.t).slice(0, 16)}"`);
  }
  return null;
}

// An "in" message's touches: the code's form and every point on the screen.
function checkTouches(m) {
  if (m.d === '') {
    return m;
  }
  if (!TOUCH_CODE.test(m.d)) {
    fail(`"in" of frame ${m.f}: "d" is not a frame's touches`);
  }
  for (const t of decodeTouches(m.d)) {
    if (t.x > SCREEN_WIDTH || t.y > SCREEN_HEIGHT) {
      fail(`"in" of frame ${m.f}: the point (${t.x}, ${t.y}) is outside the screen`);
    }
  }
  return m;
}

// A frame's touch code as a list of {finger, phase, x, y}.
function decodeTouches(code) {
  if (code === '') {
    return [];
  }
  return code.split(';').map((part) => {
    const [x, y] = part.slice(2).split(',').map(Number);
    return { finger: Number(part[0]), phase: PHASES[part[1]], x, y };
  });
}

// The merged input script of a match, as the game's headless runner replays it: frame by frame
// the left player's touches, then the right player's (fingers 10-19). Only frames both phones
// had sent are played, since no phone went past them.
function mergedScript(inputs) {
  const frames = Math.min(inputs[0].length, inputs[1].length);
  const lines = [];
  for (let f = 0; f < frames; ++f) {
    for (const side of [0, 1]) {
      for (const t of decodeTouches(inputs[side][f])) {
        lines.push(JSON.stringify({
          frame: f,
          touch: { finger: t.finger + side * FINGERS_PER_SIDE, phase: t.phase, screen: [t.x, t.y] },
        }));
      }
    }
  }
  return lines.length ? lines.join('\n') + '\n' : '';
}

// The command-line balance of a set-up: "Health=5,MaxElements=30".
function balanceArgument(setup) {
  return Object.keys(setup).sort().map((k) => `${k}=${setup[k]}`).join(',');
}

module.exports = {
  BadMessage,
  CODE_ALPHABET,
  CODE_LENGTH,
  FINGERS_PER_SIDE,
  HASH_INTERVAL,
  MAX_MESSAGE_BYTES,
  balanceArgument,
  cleanName,
  decodeTouches,
  isCode,
  mergedScript,
  normaliseCode,
  parseClientMessage,
};
