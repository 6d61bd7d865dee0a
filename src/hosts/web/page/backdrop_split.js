import { lastBackdropEnd } from './painter/frame.js';

const NOTHING = new Float32Array(0);
// Figures keep changing size while the upper layer makes their rasters. One that took longer than
// this is asked again, with a newer frame, before it takes over: at most this many times.
const READY_MS = 25;
const MOST_TRIES = 4;

// Shows frames on two layers, one over the other. What comes after the end of a backdrop goes on
// the upper one, so that a backdrop that changes all over and the figures moving over it are
// painted side by side.
//
// A frame goes on the page only once every layer that it was sent to has answered, and then on all
// of them in one task, so that no layer ever shows another frame than the rest. One frame is
// painted at a time: one that comes meanwhile waits, and gives way to a newer one.
//
// When a backdrop appears, the upper layer has yet to make the rasters for what lies over it,
// which may take a tenth of a second, so the lower one paints everything until it has.
export class BackdropSplit {
  #below;
  #above;
  #held = new Float32Array(0);
  #waiting = null;
  // The layers that the frame being painted went to, and those of them that have yet to answer.
  #painting = new Set();
  #awaited = new Set();
  // Whether the upper layer is to show anything.
  #split = false;
  // Whether the upper layer has the rasters for what lies over the backdrop.
  #warm = false;
  #warmingSince = 0;
  #tries = 0;
  #onShown;

  // `onShown` follows each frame put on the page.
  constructor(below, above, onShown) {
    this.#below = below;
    this.#above = above;
    this.#onShown = onShown;
  }

  show(numbers) {
    if (!this.#busy()) {
      this.#waiting = null;
      return this.#send(numbers);
    }
    if (this.#held.length < numbers.length) this.#held = new Float32Array(numbers.length * 2);
    this.#held.set(numbers);
    this.#waiting = this.#held.subarray(0, numbers.length);
  }

  // For when `layer` has painted the frame that it was sent last.
  painted(layer) {
    if (!this.#awaited.delete(layer) || this.#awaited.size > 0) return;
    for (const shown of this.#painting) shown.show();
    this.#above.hidden = !this.#split;
    this.#painting.clear();
    this.#onShown();
    this.#sendWaiting();
  }

  // For when `layer` has repainted on its own what it showed. The repaint goes on the page at once,
  // unless the layer is painting a frame, which it then goes with.
  repainted(layer) {
    if (!this.#painting.has(layer)) layer.show();
  }

  // For when the upper layer has made ready what it was sent ahead.
  prepared() {
    const quick = performance.now() - this.#warmingSince < READY_MS;
    this.#warm = quick || ++this.#tries >= MOST_TRIES;
    this.#sendWaiting();
  }

  // A layer whose answer is long overdue is not waited for: the frame that it was painting is
  // given up, and each layer is sent the next one, even if its part is as before.
  #busy() {
    if ([...this.#awaited].some((layer) => layer.busy)) return true;
    for (const layer of this.#painting) layer.forgetFrame();
    this.#painting.clear();
    this.#awaited.clear();
    return false;
  }

  #sendWaiting() {
    if (!this.#waiting || this.#busy()) return;
    const waiting = this.#waiting;
    this.#waiting = null;
    this.#send(waiting);
  }

  #send(frame) {
    // Until the upper one can paint, the lower one paints everything.
    const end = this.#above.ready ? lastBackdropEnd(frame) : -1;
    this.#split = end >= 0 && this.#warm;
    if (this.#split) {
      this.#sendTo(this.#below, frame, 0, end);
      this.#sendTo(this.#above, frame, end + frame[end], frame.length);
    } else {
      this.#sendTo(this.#below, frame, 0, frame.length);
      // An empty canvas keeps no rasters.
      if (this.#above.ready) this.#sendTo(this.#above, NOTHING, 0, 0);
    }
    if (end < 0) {
      [this.#warm, this.#tries] = [false, 0];
    } else if (!this.#split && !this.#above.preparing) {
      this.#above.prepare(frame, end + frame[end], frame.length);
      this.#warmingSince = performance.now();
    }
  }

  #sendTo(layer, frame, start, end) {
    if (!layer.send(frame, start, end)) return;
    this.#painting.add(layer);
    this.#awaited.add(layer);
  }
}
