import { keyAt } from './painter/frame.js';

// An answer that has not come by then is taken as lost: the frame it was for is sent again.
const PATIENCE_MS = 2000;

// One layer of the picture: the canvas on the page that shows it, and the painter that draws it, a
// worker. Only the newest frame sent counts: an answer about any other is let go.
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

  // `onPainted(bitmap)` follows the answer about the frame sent last, with its picture, or null if
  // the layer looks as before. `onRepainted(number, bitmap)` brings a picture of the frame
  // `number` that the painter made on its own, and `onPrepared` follows a frame sent ahead.
  constructor(canvas, painter, { transparent, onPainted, onRepainted, onPrepared, onError }) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('bitmaprenderer');
    this.#painter = painter;
    painter.onmessage = ({ data }) => {
      this.#spare ??= data.spare;
      if (data.ready) {
        this.ready = true;
      } else if (data.prepared) {
        this.preparing = false;
        onPrepared();
      } else if (data.repainted) {
        onRepainted(data.repainted, data.bitmap);
      } else if (data.painted === this.#sent && this.#answered < this.#sent) {
        this.#answered = data.painted;
        onPainted(data.bitmap);
      } else {
        data.bitmap?.close();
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

  // The number of the frame sent last.
  get number() {
    return this.#sent;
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

  // Sends the next frame whole, as after a change of size.
  forgetFrame() {
    this.#keys = null;
  }

  // Puts a picture on the page, or none.
  show(bitmap) {
    this.#context.transferFromImageBitmap(bitmap);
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
