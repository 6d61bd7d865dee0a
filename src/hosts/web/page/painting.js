import { keyAt } from './painter/frame.js';

// A painter that has not answered by then has stopped. Even a whole repaint at a new size takes
// a small part of it. On a busy device the wait grows with the slowest answer, up to a limit; the
// first answer, which follows the start and makes every raster, is given longer.
export const PATIENCE_MS = 1000;
const SLOWEST_ANSWERS = 3;
const MOST_PATIENCE_MS = 3000;
const FIRST_PATIENCE_MS = 10_000;

// The page's side of one painter, the worker that draws the picture. It paints one frame at a
// time: one that comes meanwhile waits, and gives way to a newer one. A new size waits in the same
// way, and goes with the next frame sent, so that the painter never works through sizes that the
// page has left. Only the answer about the newest frame sent counts as its answer.
export class Painting {
  #painter;
  #onShown;
  #onStall;
  // Whether the painter has the type and art to paint with. Until then it paints only the newest
  // frame that it has, and is not waited for.
  #ready = false;
  // Those of the records it was sent last, so that the same frame is not sent twice.
  #keys = [];
  #sent = 0;
  #sentAt = 0;
  #slowest = 0;
  #answered = 0;
  #held = new Float32Array(0);
  #waiting = null;
  #size = null;
  #watch = 0;
  #watchDue = 0;
  // Making a buffer for each frame would cost more than the frame itself, so they go round.
  #spare = null;

  // `start` is the painter's first message, with what it transfers. `onShown` follows each answer,
  // and `onStall` an answer that is overdue.
  constructor(painter, { start, transfer, onShown, onError, onStall }) {
    this.#painter = painter;
    this.#onShown = onShown;
    this.#onStall = onStall;
    painter.onmessage = ({ data }) => this.#take(data);
    // Handled here, it goes no further.
    painter.onerror = (event) => {
      event.preventDefault();
      onError(new Error(`painter: ${event.message}`));
    };
    this.post(start, transfer);
  }

  post(message, transfer = []) {
    this.#painter.postMessage(message, transfer);
  }

  // The painter is stopped, and nothing more is heard from it.
  close() {
    clearTimeout(this.#watch);
    this.#painter.onmessage = this.#painter.onerror = null;
    this.#painter.terminate();
  }

  // The canvas's size in pixels. Until the painter has a frame, it only notes it.
  resize(size) {
    if (this.#sent === 0) return this.post({ size });
    this.#size = size;
    if (!this.#busy()) this.#send(null);
  }

  show(frame) {
    if (!this.#busy()) {
      this.#waiting = null;
      return this.#send(frame);
    }
    if (this.#held.length < frame.length) this.#held = new Float32Array(frame.length * 2);
    this.#held.set(frame);
    this.#waiting = this.#held.subarray(0, frame.length);
  }

  #take(data) {
    this.#spare ??= data.spare;
    if (data.ready) this.#ready = true;
    if (data.painted !== this.#sent || this.#answered === this.#sent) return;
    const took = performance.now() - this.#sentAt;
    if (this.#answered !== 0) this.#slowest = Math.max(this.#slowest, took);
    this.#answered = data.painted;
    this.#onShown();
    if (!this.#waiting && !this.#size) return;
    const waiting = this.#waiting;
    this.#waiting = null;
    this.#send(waiting);
  }

  // Whether an answer is awaited about the last frame sent.
  #busy() {
    return this.#ready && this.#answered !== this.#sent;
  }

  // Sends `numbers`, or with none the frame that the painter has, and the new size if there is one.
  #send(numbers) {
    const message = {};
    const transfer = [];
    if (numbers) {
      const keys = [];
      for (let at = 0; at < numbers.length; at += numbers[at]) keys.push(keyAt(numbers, at + 1));
      const same =
        keys.length === this.#keys.length && keys.every((key, i) => key === this.#keys[i]);
      if (same && !this.#size) return;
      this.#keys = keys;
      const bytes = numbers.byteLength;
      const buffer = this.#spare?.byteLength >= bytes ? this.#spare : new ArrayBuffer(bytes * 2);
      this.#spare = null;
      message.frame = new Float32Array(buffer, 0, numbers.length);
      message.frame.set(numbers);
      transfer.push(buffer);
    }
    if (this.#size) [message.size, this.#size] = [this.#size, null];
    message.number = ++this.#sent;
    this.post(message, transfer);
    this.#sentAt = performance.now();
    this.#watchFor(this.#patience());
  }

  // Looks again at `milliseconds` from now, or sooner if it was to already.
  #watchFor(milliseconds) {
    const due = performance.now() + milliseconds;
    if (this.#watch && this.#watchDue <= due) return;
    clearTimeout(this.#watch);
    this.#watchDue = due;
    this.#watch = setTimeout(() => {
      this.#watch = 0;
      if (!this.#busy()) return;
      const now = performance.now();
      // Far later than asked for, the page itself was stopped, and could not hear an answer.
      if (now - due > this.#patience()) this.#sentAt = now;
      const left = this.#sentAt + this.#patience() - now;
      if (left > 0) this.#watchFor(left);
      else this.#onStall();
    }, milliseconds);
  }

  #patience() {
    if (this.#answered === 0) return FIRST_PATIENCE_MS;
    return Math.min(Math.max(PATIENCE_MS, this.#slowest * SLOWEST_ANSWERS), MOST_PATIENCE_MS);
  }
}
