import { keyAt } from './painter/frame.js';

// An answer that has not come by then is taken as lost: the frame it was for is sent again.
const PATIENCE_MS = 2000;

// One layer of the picture: the canvas on the page that shows it, and the painter that draws it, a
// worker. The canvas is a copy of the painter's own: every patch that the painter sends is copied
// onto it, in order, but only when the page shows them. Only the answer about the newest frame
// sent counts as its answer.
export class Layer {
  // Whether its painter has the type and art to paint with, and whether it is making ready a frame
  // sent ahead.
  ready = false;
  preparing = false;
  #canvas;
  #context;
  #painter;
  // Those of the records it was sent last, so that the same frame is not sent twice. It starts
  // empty.
  #keys = [];
  #sent = 0;
  #sentAt = 0;
  #answered = 0;
  // Making a buffer for each frame would cost more than the frame itself, so they go round.
  #spare = null;
  // Patches yet to be shown, in the order painted.
  #patches = [];

  // `onPainted` follows the answer about the frame sent last, `onRepainted` a repaint that the
  // painter made on its own, and `onPrepared` a frame sent ahead.
  constructor(canvas, painter, { transparent, onPainted, onRepainted, onPrepared, onError }) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d', { alpha: transparent });
    this.#painter = painter;
    painter.onmessage = ({ data }) => {
      this.#spare ??= data.spare;
      this.#patches.push(...(data.patches ?? []));
      if (data.ready) {
        this.ready = true;
      } else if (data.prepared) {
        this.preparing = false;
        onPrepared();
      } else if (data.repainted) {
        onRepainted();
      } else if (data.painted === this.#sent && this.#answered < this.#sent) {
        this.#answered = data.painted;
        onPainted();
      }
    };
    painter.onerror = (event) => onError(new Error(`painter: ${event.message}`));
    this.post({ transparent });
  }

  // Whether an answer is awaited about the last frame sent. One that is long overdue is not, nor
  // one from a painter that is still starting, which paints only the newest frame that it has.
  get busy() {
    const late = performance.now() - this.#sentAt >= PATIENCE_MS;
    return this.ready && this.#answered < this.#sent && !late;
  }

  post(message, transfer = []) {
    this.#painter.postMessage(message, transfer);
  }

  // Sends the records of `frame` from `start` to `end`, unless they are those that it has and it
  // has answered about them. Whether they were sent.
  send(frame, start, end) {
    const keys = [];
    for (let at = start; at < end; at += frame[at]) keys.push(keyAt(frame, at + 1));
    const same =
      keys.length === this.#keys?.length && keys.every((key, i) => key === this.#keys[i]);
    if (same && this.#answered === this.#sent) return false;
    this.#keys = keys;
    const part = this.#copy(frame, start, end);
    this.post({ frame: part, number: ++this.#sent }, [part.buffer]);
    this.#sentAt = performance.now();
    return true;
  }

  // Has the painter make what those records would take to paint, while the layer shows what it
  // has.
  prepare(frame, start, end) {
    const part = this.#copy(frame, start, end);
    this.preparing = true;
    this.post({ ahead: part }, [part.buffer]);
  }

  // Sends the next frame even if its part is as before.
  forgetFrame() {
    this.#keys = null;
  }

  // Puts what has been painted on the page.
  show() {
    for (const { x, y, bitmap } of this.#patches) {
      this.#context.clearRect(x, y, bitmap.width, bitmap.height);
      this.#context.drawImage(bitmap, x, y);
      bitmap.close();
    }
    this.#patches = [];
  }

  set hidden(hidden) {
    this.#canvas.style.visibility = hidden ? 'hidden' : '';
  }

  #copy(frame, start, end) {
    const bytes = (end - start) * Float32Array.BYTES_PER_ELEMENT;
    const buffer = this.#spare?.byteLength >= bytes ? this.#spare : new ArrayBuffer(bytes * 2);
    this.#spare = null;
    const part = new Float32Array(buffer, 0, end - start);
    part.set(frame.subarray(start, end));
    return part;
  }
}
