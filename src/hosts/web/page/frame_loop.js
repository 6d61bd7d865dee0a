// From this rate up, frames keep step with the display. Below it a timer wakes the page less often.
const DISPLAY_PACED_RATE = 45;
// The display's beats are not exactly even, and one that is this much early still gets its frame.
const SLACK_MS = 4;

// Calls `frame(seconds)` as many times a second as its last call asked for, until it asks for none
// or throws. `onEnd` then gets the error, if any.
export class FrameLoop {
  #frame;
  #onEnd;
  #rate = DISPLAY_PACED_RATE;
  #last = 0;
  #due = 0;
  #cancel = null;

  constructor(frame, onEnd) {
    this.#frame = frame;
    this.#onEnd = onEnd;
  }

  resume() {
    this.pause();
    this.#last = performance.now();
    this.#run(this.#last);
  }

  pause() {
    this.#cancel?.();
    this.#cancel = null;
  }

  #run(now) {
    try {
      this.#rate = this.#frame(Math.max(0, now - this.#last) / 1000);
    } catch (error) {
      return this.#onEnd(error);
    }
    if (this.#rate === 0) return this.#onEnd();
    this.#last = now;
    // A late frame is not made up for with a burst of quick ones.
    this.#due = Math.max(this.#due + 1000 / this.#rate, now + SLACK_MS * 2);
    this.#wait();
  }

  #wait() {
    if (this.#rate >= DISPLAY_PACED_RATE) {
      const request = requestAnimationFrame((now) =>
        now < this.#due - SLACK_MS ? this.#wait() : this.#run(now),
      );
      this.#cancel = () => cancelAnimationFrame(request);
    } else {
      const timer = setTimeout(() => this.#run(performance.now()), this.#due - performance.now());
      this.#cancel = () => clearTimeout(timer);
    }
  }
}
