// A scripted phone for the relay's tests and its load test: a WebSocket to 127.0.0.1 that
// answers pings and hands out the relay's messages by kind, each wait bounded in time.
'use strict';

const { WebSocket } = require('ws');

class Phone {
  constructor(url, { answerPings = true } = {}) {
    this.ws = new WebSocket(url);
    this.messages = [];
    this.waiters = [];
    // False: messages go to `onMessage` only, none is kept for `next` (the load test's phones,
    // which would otherwise keep every frame of the match).
    this.keep = true;
    this.closed = new Promise((resolve) => {
      this.ws.on('close', (code, reason) => resolve({ code, reason: reason.toString() }));
    });
    this.ws.on('error', () => {});
    this.ws.on('message', (data) => {
      const m = JSON.parse(data.toString());
      if (answerPings && m.t === 'ping') {
        this.send({ t: 'pong', n: m.n });
      }
      if (this.onMessage) {
        this.onMessage(m);
      }
      if (this.keep) {
        this.messages.push(m);
        this.waiters = this.waiters.filter((w) => !w());
      }
    });
    this.open = new Promise((resolve, reject) => {
      this.ws.once('open', resolve);
      this.ws.once('error', reject);
    });
  }

  send(message) {
    this.ws.send(typeof message === 'string' || Buffer.isBuffer(message) ? message : JSON.stringify(message));
  }

  // The first message of kind `t` not yet taken; fails after `ms`.
  next(t, ms = 3000) {
    return new Promise((resolve, reject) => {
      const take = () => {
        const i = this.messages.findIndex((m) => m.t === t);
        if (i < 0) {
          return false;
        }
        resolve(this.messages.splice(i, 1)[0]);
        return true;
      };
      if (take()) {
        return;
      }
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w !== check);
        reject(new Error(`no "${t}" within ${ms} ms; got ${JSON.stringify(this.messages.map((m) => m.t))}`));
      }, ms);
      const check = () => {
        if (take()) {
          clearTimeout(timer);
          return true;
        }
        return false;
      };
      this.waiters.push(check);
    });
  }

  close() {
    this.ws.close();
  }
}

module.exports = { Phone };
