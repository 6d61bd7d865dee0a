import { keyAt } from './painter/frame.js';
import { applyPatches } from './painter/patches.js';

// An answer that has not come by then is taken as lost: the frame it was for is sent again.
const PATIENCE_MS = 2000;

// The page's side of one painter, the worker that draws the picture. It paints one frame at a
// time: one that comes meanwhile waits, and gives way to a newer one. A new size waits in the same
// way, and goes with the next frame sent, so that the painter never works through sizes that the
// page has left. Only the answer about the newest frame sent counts as its answer. Where the
// painter may not draw on the page's canvas, it sends patches of what it painted, which are copied
// onto `canvas` as they come.
export class Painting {
  #painter;
  #context;
  #onShown;
  // Whether the painter has the type and art to paint with. Until then it paints only the newest
  // frame that it has, and is not waited for.
  #ready = false;
  // Those of the records it was sent last, so that the same frame is not sent twice.
  #keys = [];
  #sent = 0;
  #sentAt = 0;
  #answered = 0;
  #held = new Float32Array(0);
  #waiting = null;
  #size = null;
  // Making a buffer for each frame would cost more than the frame itself, so they go round.
  #spare = null;

  // `start` is the painter's first message, with what it transfers. `onShown` follows each answer.
  constructor(painter, { start, transfer, canvas, onShown, onError }) {
    this.#painter = painter;
    // Left to the browser, unlike the painter's canvases. Kept in memory, it is shown as part of the
    // page, and the browser that needs the patches then now and then shows a large part of it as
    // the page's background for a frame or two.
    this.#context = canvas?.getContext('2d', { alpha: false });
    this.#onShown = onShown;
    painter.onmessage = ({ data }) => this.#take(data);
    painter.onerror = (event) => onError(new Error(`painter: ${event.message}`));
    this.post(start, transfer);
  }

  post(message, transfer = []) {
    this.#painter.postMessage(message, transfer);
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
    if (data.patches) this.#copy(data);
    if (data.ready) this.#ready = true;
    if (data.painted !== this.#sent || this.#answered === this.#sent) return;
    this.#answered = data.painted;
    this.#onShown();
    if (!this.#waiting && !this.#size) return;
    const waiting = this.#waiting;
    this.#waiting = null;
    this.#send(waiting);
  }

  // Whether an answer is awaited about the last frame sent. One that is long overdue is not: the
  // next frame is then sent even if it is the same.
  #busy() {
    if (!this.#ready || this.#answered === this.#sent) return false;
    if (performance.now() - this.#sentAt < PATIENCE_MS) return true;
    this.#keys = null;
    return false;
  }

  // Sends `numbers`, or with none the frame that the painter has, and the new size if there is one.
  #send(numbers) {
    const message = {};
    const transfer = [];
    if (numbers) {
      const keys = [];
      for (let at = 0; at < numbers.length; at += numbers[at]) keys.push(keyAt(numbers, at + 1));
      const same =
        keys.length === this.#keys?.length && keys.every((key, i) => key === this.#keys[i]);
      if (same && !this.#size && this.#answered === this.#sent) return;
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
  }

  #copy({ width, height, patches }) {
    const { canvas } = this.#context;
    // Only now, since setting a size, even the same one, empties a canvas.
    if (canvas.width !== width || canvas.height !== height)
      Object.assign(canvas, { width, height });
    applyPatches(this.#context, patches);
  }
}
