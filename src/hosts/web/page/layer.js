import { keyAt } from './painter/frame.js';

// One canvas, and the painter that draws on it: a worker, which tells when it has painted a frame.
export class Layer {
  #painter;
  // Those of the records it was sent last, so that the same frame is not sent twice.
  #keys = [];
  #sent = 0;
  #painted = 0;
  // Making a buffer for each frame would cost more than the frame itself, so they go round.
  #spare = null;

  // `onPainted` follows each frame painted, and `onBeat` gets the time of each beat asked for.
  constructor(canvas, painter, { transparent, onPainted, onBeat, onError }) {
    this.#painter = painter;
    this.firstPainted = new Promise((resolve) => {
      painter.onmessage = ({ data }) => {
        if (!data.painted) return onBeat(data.time);
        this.#spare ??= data.spare;
        this.#painted = data.painted;
        resolve();
        onPainted();
      };
    });
    painter.onerror = (event) => onError(new Error(`painter: ${event.message}`));
    const surface = canvas.transferControlToOffscreen();
    this.post({ surface, transparent }, [surface]);
  }

  // Whether it has painted anything yet.
  get ready() {
    return this.#painted > 0;
  }

  // Whether it has yet to paint the last frame that it was sent.
  get busy() {
    return this.#painted < this.#sent;
  }

  post(message, transfer = []) {
    this.#painter.postMessage(message, transfer);
  }

  // Sends the records of `frame` from `start` to `end`, unless they are those that it has.
  send(frame, start, end) {
    const keys = [];
    for (let at = start; at < end; at += frame[at]) keys.push(keyAt(frame, at + 1));
    const same = keys.length === this.#keys.length && keys.every((key, i) => key === this.#keys[i]);
    if (same && this.#sent > 0) return;
    this.#keys = keys;
    const part = this.#copy(frame, start, end);
    this.post({ frame: part, number: ++this.#sent }, [part.buffer]);
  }

  // Has the painter make what those records would take to paint, while it shows what it has. It
  // is busy until it has.
  prepare(frame, start, end) {
    const part = this.#copy(frame, start, end);
    this.post({ ahead: part, number: ++this.#sent }, [part.buffer]);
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
