// Online play, the page's half: the lobby a tap on "Play online" opens (a room code to show,
// with a QR code of the page's address, or to type), the WebSocket to the relay served beside
// the page (scripts/serve), and the messages between the relay and the game: the game plays
// the match in lockstep (src/app/online_session.hpp); this file carries its messages, says
// what is going on (waiting, paused, gone, over) and reconnects a dropped socket.
'use strict';

(function () {
  // The build id (a hash of the game's wasm), written in by scripts/web-build: a phone with an
  // old cached page is told to reload.
  const BUILD = '@BUILD@';
  const ALPHABET = 'ACDEFHJKMNPRTWXY';
  const KEEP_MS = 30000;  // the relay keeps a dropped phone's seat this long
  const PAUSE_FORFEIT_MS = 20000;  // a phone paused (or hidden) this long forfeits
  const WAIT_NOTICE_MS = 500;  // a stall this long says whom it waits for
  const params = new URLSearchParams(location.search);

  const state = {
    ws: null, side: -1, names: ['', ''], code: '', token: '', setup: null, phase: 'idle',
    reconnectUntil: 0, hidden: false, lastError: '', desyncFrame: null, sent: 0, received: 0,
    tapPausedAt: 0,  // when the player paused the match (0: not paused)
  };
  window.cauldronOnline = { state, fromGame, openLobby };

  const $ = (id) => document.getElementById(id);
  const ui = {
    lobby: $('online'), choose: $('online-choose'), host: $('online-host'), note: $('online-note'),
    name: $('online-name'), codeInput: $('online-code'), roomCode: $('online-room-code'),
    qr: $('online-qr'), link: $('online-link'), noteText: $('online-note-text'),
    noteButton: $('online-note-button'), status: $('online-status'), bar: $('online-bar'),
    pausePanel: $('online-pause-panel'), pauseText: $('online-pause-text'),
    recipes: $('online-recipes'), recipesCover: $('online-recipes-cover'),
  };

  function game(name, returns, types, args) {
    return window.Module && Module.calledRun ? Module.ccall(name, returns, types || [], args || []) : null;
  }

  // --- the lobby -------------------------------------------------------------------------------

  function show(panel) {
    ui.lobby.hidden = panel === null;
    // The menu behind the lobby is not idle: no demo starts there while it is open.
    game('cc_online_lobby', null, ['number'], [panel === null ? 0 : 1]);
    for (const p of [ui.choose, ui.host, ui.note, ui.pausePanel]) {
      p.hidden = p !== panel;
    }
  }

  function openLobby(setup) {
    state.setup = setup;
    ui.name.value = localStorage.getItem('cauldron-name') || '';
    ui.codeInput.value = params.get('room') || '';
    show(ui.choose);
  }

  function note(text, button, action) {
    ui.noteText.textContent = text;
    ui.noteButton.textContent = button;
    ui.noteButton.onclick = action;
    show(ui.note);
  }

  function playerName() {
    const name = ui.name.value.trim();
    localStorage.setItem('cauldron-name', name);
    return name;
  }

  function backToMenu() {
    forget();
    closeSocket();
    state.phase = 'idle';
    show(null);
    ui.status.hidden = true;
    ui.bar.hidden = true;
  }

  $('online-create').onclick = () => connect({ t: 'create', build: BUILD, name: playerName(), setup: state.setup || {} });
  $('online-join').onclick = () => {
    const code = ui.codeInput.value.replace(/\s+/g, '').toUpperCase();
    if (code.length !== 4 || [...code].some((c) => !ALPHABET.includes(c))) {
      ui.codeInput.setCustomValidity('x');
      ui.codeInput.focus();
      $('online-code-hint').textContent = 'A room code is four letters from the other phone (there is no B, G, I, L, O, Q, S, U, V or Z in one).';
      return;
    }
    $('online-code-hint').textContent = '';
    connect({ t: 'join', build: BUILD, name: playerName(), code });
  };
  ui.codeInput.oninput = () => { ui.codeInput.setCustomValidity(''); };
  $('online-back').onclick = backToMenu;
  $('online-cancel').onclick = backToMenu;
  const leave = () => {
    send({ t: 'leave' });
    finish('You left the match.');
  };
  $('online-leave').onclick = leave;
  $('online-pause-leave').onclick = leave;
  $('online-pause').onclick = () => pause(true);
  $('online-resume').onclick = () => pause(false);
  ui.recipes.onclick = () => recipes(ui.recipesCover.hidden);
  ui.recipesCover.onclick = () => recipes(false);
  // A new size of the page moves its bar over the picture: the recipes go under it again.
  window.addEventListener('resize', () => {
    if (!ui.recipesCover.hidden) {
      recipes(true);
    }
  });

  // The recipes, on this player's half of this phone only: the game draws them in its picture
  // and the match goes on under them (the other player plays on), so nothing of them goes to
  // the other phone. The cover over that half keeps the touches on them from the game.
  function recipes(shown) {
    shown = shown && state.phase === 'playing';
    // The game draws them under this page's bar, which covers the top of its picture.
    const barBottom = ui.bar.getBoundingClientRect().bottom;
    game('cc_online_recipes', null, ['number', 'number'], [shown ? 1 : 0, barBottom]);
    ui.recipesCover.style.left = state.side === 0 ? '0' : '50%';
    ui.recipesCover.hidden = !shown;
    ui.recipes.setAttribute('aria-pressed', shown ? 'true' : 'false');
  }

  // The player's pause: this phone stops playing (so it sends no touches, and the other
  // phone's match stands still within the input delay, as for a hidden page), and the other
  // phone is told. The relay's limit for a hidden page holds: 20 s paused forfeits.
  function pause(paused) {
    if (state.phase !== 'playing' || paused === (state.tapPausedAt !== 0)) {
      return;
    }
    state.tapPausedAt = paused ? Date.now() : 0;
    recipes(false);
    game('cc_online_hold', null, ['number'], [paused ? 1 : 0]);
    if (!state.hidden) {
      send(paused ? { t: 'pause', why: 'tap' } : { t: 'resume' });
    }
    if (paused) {
      showPauseLeft();
      show(ui.pausePanel);
      ui.bar.hidden = true;
    } else {
      show(null);
      ui.bar.hidden = false;
    }
  }

  function showPauseLeft() {
    const left = Math.max(0, Math.ceil((PAUSE_FORFEIT_MS - (Date.now() - state.tapPausedAt)) / 1000));
    ui.pauseText.textContent = `${other()} waits for you. Resume within ${left} s, or the ` +
        'match is lost.';
  }

  function drawQr(text) {
    const qr = qrcode(0, 'M');
    qr.addData(text);
    qr.make();
    const n = qr.getModuleCount();
    const quiet = 2;
    const scale = Math.floor(ui.qr.width / (n + 2 * quiet));
    const g = ui.qr.getContext('2d');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, ui.qr.width, ui.qr.height);
    g.fillStyle = '#000';
    const offset = Math.floor((ui.qr.width - n * scale) / 2);
    for (let r = 0; r < n; ++r) {
      for (let c = 0; c < n; ++c) {
        if (qr.isDark(r, c)) {
          g.fillRect(offset + c * scale, offset + r * scale, scale, scale);
        }
      }
    }
  }

  // --- the relay -------------------------------------------------------------------------------

  // A join or rejoin names its room in the address, so that a load balancer in front of
  // several relays can send it to the relay that holds the room (docs/online.md).
  function relayUrl(code) {
    return (location.protocol === 'https:' ? 'wss://' : 'ws://') + location.host + '/relay' +
        (code ? '?room=' + encodeURIComponent(code) : '');
  }

  function connect(first) {
    closeSocket();
    state.phase = first.t === 'rejoin' ? 'rejoining' : 'connecting';
    if (first.t !== 'rejoin') {
      note('Connecting…', 'Cancel', backToMenu);
    }
    let ws;
    try {
      ws = new WebSocket(relayUrl(first.code));
    } catch (e) {
      note('The relay cannot be reached: ' + e.message, 'Back', backToMenu);
      return;
    }
    state.ws = ws;
    ws.onopen = () => ws.send(JSON.stringify(first));
    ws.onmessage = (event) => {
      if (ws === state.ws) {
        receive(JSON.parse(event.data));
      }
    };
    ws.onclose = () => {
      if (ws === state.ws) {
        state.ws = null;
        dropped();
      }
    };
  }

  function closeSocket() {
    if (state.ws) {
      const ws = state.ws;
      state.ws = null;
      ws.close();
    }
  }

  function send(message) {
    if (state.ws && state.ws.readyState === WebSocket.OPEN) {
      state.ws.send(typeof message === 'string' ? message : JSON.stringify(message));
    }
  }

  // A message from the game (touches, hashes, "over"), sent as it is.
  function fromGame(text) {
    ++state.sent;
    send(text);
    if (text === '{"t":"over"}') {
      state.phase = 'over';
      recipes(false);
      forget();
      ui.status.hidden = true;
      ui.bar.hidden = true;
    }
  }

  function remember() {
    sessionStorage.setItem('cauldron-online', JSON.stringify({ code: state.code, side: state.side,
      token: state.token, names: state.names }));
  }

  function forget() {
    sessionStorage.removeItem('cauldron-online');
  }

  function other() {
    return state.names[1 - state.side] || 'the other player';
  }

  function receive(m) {
    switch (m.t) {
      case 'room': {
        state.code = m.code;
        state.side = 0;
        state.phase = 'lobby';
        const link = location.origin + location.pathname + '?room=' + m.code;
        ui.roomCode.textContent = m.code;
        ui.link.textContent = link;
        drawQr(link);
        show(ui.host);
        break;
      }
      case 'joined':
        state.names = m.names;
        state.side = m.side;
        note(`${m.names[0]} and ${m.names[1]}: starting…`, 'Cancel', backToMenu);
        break;
      case 'ping':
        send({ t: 'pong', n: m.n });
        break;
      case 'start':
        start(m);
        break;
      case 'in':
        ++state.received;
        game('cc_online_receive', null, ['number', 'string'], [m.f, m.d]);
        break;
      case 'away':
        status(`${other()}'s connection dropped: waiting for them to come back…`);
        break;
      case 'back':
        status('');
        break;
      case 'paused':
        status(m.why === 'tap' ? `${other()} paused the match: waiting for them…`
          : `${other()} left the game's screen: waiting for them…`);
        break;
      case 'resumed':
        status('');
        break;
      case 'forfeit': {
        const mine = m.side === state.side;
        const why = { left: mine ? 'You left the match' : `${other()} left the match`,
          gone: mine ? 'Your connection was gone too long' : `${other()}'s connection is gone`,
          away: mine ? 'You were away too long' : `${other()} was away too long`,
          paused: mine ? 'Your pause ran out' : `${other()}'s pause ran out` }[m.why] || 'The match ended';
        finish(`${why}: ${mine ? other() + ' wins' : 'you win'}.`);
        break;
      }
      case 'desync':
        state.desyncFrame = m.f;
        finish(`The two phones no longer agree on the match (frame ${m.f}), so it stops here. ` +
            'The relay kept both players\' touches to find out why.');
        break;
      case 'error':
        state.lastError = m.reason;
        forget();
        state.phase = 'idle';
        if (m.code === 'version') {
          note(m.reason, 'Reload', () => location.reload());
        } else {
          note(m.reason, 'Back', () => show(ui.choose));
        }
        break;
      case 'closed':
        if (state.phase === 'lobby' || state.phase === 'connecting') {
          note(`The room closed: ${m.reason}.`, 'Back', () => show(ui.choose));
          state.phase = 'idle';
        }
        break;
      default:
        break;
    }
  }

  function start(m) {
    state.code = m.code;
    state.side = m.side;
    state.names = m.names;
    state.token = m.token;
    if (!game('cc_online_start', 'number', ['string'], [JSON.stringify(m)])) {
      const problem = game('cc_online_problem', 'string') || 'the game could not start it';
      send({ t: 'leave' });
      finish(`The match cannot be played here: ${problem}.`);
      return;
    }
    state.phase = 'playing';
    remember();
    const otherPaused = m.paused ? m.paused[1 - m.side] : false;
    status(!otherPaused ? '' : otherPaused === 'tap' ? `${other()} paused the match: waiting for them…`
      : `${other()} left the game's screen: waiting for them…`);
    if (state.tapPausedAt) {
      // Back after a dropped socket while paused: still paused here, and at the relay.
      game('cc_online_hold', null, ['number'], [1]);
      show(ui.pausePanel);
    } else {
      show(null);
      ui.bar.hidden = false;
      if (document.hidden) {
        send({ t: 'pause' });
      } else if (m.paused && m.paused[m.side]) {
        send({ t: 'resume' });  // a page reloaded while paused or hidden plays again
      }
    }
    recipes(!ui.recipesCover.hidden);  // a fresh arena after a rejoin: open again if they were
  }

  function finish(text) {
    state.phase = 'over';
    state.tapPausedAt = 0;
    recipes(false);
    forget();
    closeSocket();
    game('cc_online_end', null);
    ui.status.hidden = true;
    ui.bar.hidden = true;
    note(text, 'Menu', () => show(null));
  }

  // A socket that dropped during a match comes back for as long as the relay keeps the seat.
  function dropped() {
    if (state.phase === 'playing' || state.phase === 'rejoining') {
      if (state.phase === 'playing') {
        state.reconnectUntil = Date.now() + KEEP_MS;
      }
      status('The connection dropped: reconnecting…');
      if (Date.now() < state.reconnectUntil) {
        state.phase = 'rejoining';
        setTimeout(() => rejoin(), 1000);
      } else {
        finish('The connection to the relay is gone, and the match with it.');
      }
    } else if (state.phase === 'connecting' || state.phase === 'lobby') {
      note('The relay cannot be reached: is scripts/serve running on the machine this page ' +
          'came from?', 'Back', () => show(ui.choose));
      state.phase = 'idle';
    }
  }

  function rejoin() {
    connect({ t: 'rejoin', build: BUILD, code: state.code, side: state.side, token: state.token });
  }

  function status(text) {
    ui.status.textContent = text;
    ui.status.hidden = !text;
  }

  // --- each frame: the menu's request, the wait notice -------------------------------------------

  let waitingShown = false;
  function watch() {
    const setup = game('cc_online_request', 'string');
    if (setup) {
      openLobby(JSON.parse(setup));
    }
    if (state.phase === 'playing' && state.tapPausedAt) {
      showPauseLeft();
    }
    if (state.phase === 'playing') {
      const waiting = game('cc_online_waiting_ms', 'number') || 0;
      const stalled = waiting > WAIT_NOTICE_MS && !state.hidden;
      if (stalled && ui.status.hidden) {
        status(`Waiting for ${other()}…`);
        waitingShown = true;
      } else if (!stalled && waitingShown) {
        status('');
        waitingShown = false;
      }
      if (!game('cc_online_playing', 'number') && state.phase === 'playing') {
        // The game stopped the match itself (touches that could not be played).
        const problem = game('cc_online_problem', 'string');
        if (problem) {
          send({ t: 'leave' });
          finish(`The match stopped: ${problem}.`);
        }
      }
    }
    requestAnimationFrame(watch);
  }

  document.addEventListener('visibilitychange', () => {
    state.hidden = document.hidden;
    // A match the player paused stays paused when its page is shown again.
    if (state.phase === 'playing' && !state.tapPausedAt) {
      send({ t: document.hidden ? 'pause' : 'resume' });
    }
  });

  // Once the game runs: a page that was in a match before a reload goes back into it, and a
  // page opened from a room's link joins that room.
  function ready() {
    if (!(window.Module && Module.calledRun)) {
      setTimeout(ready, 100);
      return;
    }
    const saved = JSON.parse(sessionStorage.getItem('cauldron-online') || 'null');
    if (saved) {
      Object.assign(state, saved);
      state.phase = 'rejoining';
      state.reconnectUntil = Date.now() + KEEP_MS;
      status('Back into the match…');
      rejoin();
    } else if (params.get('room')) {
      openLobby({});
    }
    requestAnimationFrame(watch);
  }
  ready();
})();
