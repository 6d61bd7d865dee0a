import { lastBackdropEnd } from './painter/frame.js';

// Shows frames on two layers, one over the other. What comes after the end of a backdrop goes on
// the upper one, so that a backdrop that changes all over and the figures moving over it are
// painted side by side. Both paint the same frames: one that comes while either is still painting
// waits, and gives way to a newer one.
export class BackdropSplit {
  #below;
  #above;
  #held = new Float32Array(0);
  #waiting = null;

  constructor(below, above) {
    this.#below = below;
    this.#above = above;
  }

  show(numbers) {
    if (!this.#busy()) return this.#send(numbers);
    if (this.#held.length < numbers.length) this.#held = new Float32Array(numbers.length * 2);
    this.#held.set(numbers);
    this.#waiting = this.#held.subarray(0, numbers.length);
  }

  // For when either layer has painted.
  painted() {
    if (!this.#waiting || this.#busy()) return;
    this.#send(this.#waiting);
    this.#waiting = null;
  }

  // One that has yet to paint anything is still starting, and is not waited for.
  #busy() {
    return [this.#below, this.#above].some((layer) => layer.ready && layer.busy);
  }

  #send(frame) {
    // Until the upper one can paint, the lower one paints everything.
    const end = this.#above.ready ? lastBackdropEnd(frame) : -1;
    if (end < 0) {
      this.#below.send(frame, 0, frame.length);
      this.#above.send(frame, 0, 0);
    } else {
      this.#below.send(frame, 0, end);
      this.#above.send(frame, end + frame[end], frame.length);
    }
  }
}
