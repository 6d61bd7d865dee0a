import { lastBackdropEnd } from './painter/frame.js';

const NOTHING = new Float32Array(0);
// Figures keep changing size while the upper layer makes their rasters. One that took longer than
// this is asked again, with a newer frame, before it takes over: at most this many times.
const READY_MS = 25;
const MOST_TRIES = 4;
// The picture of a layer that has yet to answer.
const AWAITED = Symbol('awaited');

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
  // The pictures of the frame being painted, by the layers that it was sent to.
  #pictures = new Map();
  // Which frame each layer shows, and whether the upper one is to show anything.
  #shown = new Map();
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

  // For when `layer` has painted the frame that it was sent last: `picture` is null if it looks as
  // before.
  painted(layer, picture) {
    if (this.#pictures.get(layer) !== AWAITED) return picture?.close();
    this.#pictures.set(layer, picture);
    if ([...this.#pictures.values()].includes(AWAITED)) return;
    for (const [shown, picture] of this.#pictures) {
      if (picture) shown.show(picture);
      this.#shown.set(shown, shown.number);
    }
    this.#above.hidden = !this.#split;
    this.#pictures.clear();
    this.#onShown();
    this.#sendWaiting();
  }

  // For a picture that `layer` made on its own of the frame `number`. It goes on the page only while
  // the page shows that frame, or with it once the others have painted it.
  repainted(layer, number, picture) {
    const painting = this.#pictures.has(layer);
    if (number !== (painting ? layer.number : this.#shown.get(layer))) return picture.close();
    if (!painting) return layer.show(picture);
    const earlier = this.#pictures.get(layer);
    if (earlier === AWAITED) return picture.close();
    earlier?.close();
    this.#pictures.set(layer, picture);
  }

  // For when the upper layer has made ready what it was sent ahead.
  prepared() {
    const quick = performance.now() - this.#warmingSince < READY_MS;
    this.#warm = quick || ++this.#tries >= MOST_TRIES;
    this.#sendWaiting();
  }

  // A layer whose answer is long overdue is not waited for: the frame that it was painting is
  // given up, and each layer is sent the next one whole.
  #busy() {
    if (this.#pictures.size === 0) return false;
    if ([...this.#pictures.keys()].some((layer) => layer.busy)) return true;
    for (const [layer, picture] of this.#pictures) {
      if (picture !== AWAITED) picture?.close();
      layer.forgetFrame();
    }
    this.#pictures.clear();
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
    if (layer.send(frame, start, end)) this.#pictures.set(layer, AWAITED);
  }
}
