import { lastBackdropEnd } from './painter/frame.js';

const NOTHING = new Float32Array(0);
// Figures keep changing size while the upper layer makes their rasters. One that took longer than
// this is asked again, with a newer frame, before it takes over: at most this many times.
const READY_MS = 25;
const MOST_TRIES = 4;

// Shows frames on two layers, one over the other. What comes after the end of a backdrop goes on
// the upper one, so that a backdrop that changes all over and the figures moving over it are
// painted side by side. Both paint the same frames: one that comes while either is still painting
// waits, and gives way to a newer one.
//
// What moves from one layer to the other must not vanish meanwhile. When a backdrop appears, the
// upper layer has yet to make the rasters for what lies over it, which may take a tenth of a
// second, so the lower one paints everything until it has. When the backdrop goes, the upper layer
// is emptied once the lower one shows everything.
export class BackdropSplit {
  #below;
  #above;
  #held = new Float32Array(0);
  #waiting = null;
  // Whether the upper layer is making the rasters for what lies over a new backdrop, or has them.
  #warming = false;
  #warm = false;
  #warmingSince = 0;
  #tries = 0;
  // Whether the upper layer is to be emptied once the lower one has painted.
  #clearing = false;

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
    if (this.#warming && !this.#above.busy) {
      this.#warming = false;
      const quick = performance.now() - this.#warmingSince < READY_MS;
      this.#warm = quick || ++this.#tries >= MOST_TRIES;
    }
    this.#clearOnceShown();
    if (!this.#waiting || this.#busy()) return;
    this.#send(this.#waiting);
    this.#waiting = null;
  }

  // Only a layer that shows a part of the frames is waited for. One that has yet to paint
  // anything is still starting.
  #busy() {
    const below = this.#below.ready && this.#below.busy;
    return below || (this.#warm && this.#above.busy);
  }

  #send(frame) {
    // Until the upper one can paint, the lower one paints everything.
    const end = this.#above.ready ? lastBackdropEnd(frame) : -1;
    if (end >= 0 && this.#warm) {
      this.#below.send(frame, 0, end);
      this.#above.send(frame, end + frame[end], frame.length);
      this.#clearing = false;
      return;
    }
    this.#below.send(frame, 0, frame.length);
    if (end < 0) {
      [this.#warm, this.#tries, this.#clearing] = [false, 0, true];
      this.#clearOnceShown();
    } else if (!this.#warming && !this.#above.busy) {
      this.#above.prepare(frame, end + frame[end], frame.length);
      [this.#warming, this.#warmingSince] = [true, performance.now()];
    }
  }

  #clearOnceShown() {
    if (!this.#clearing || this.#below.busy) return;
    this.#above.send(NOTHING, 0, 0);
    this.#clearing = false;
  }
}
