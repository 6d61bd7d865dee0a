// From this rate up, frames keep step with the display. Below it a timer wakes the page less often.
const DISPLAY_PACED_RATE = 45;
// The display's beats are not exactly even, and one that is this much early still gets its frame.
const SLACK_MS = 4;

// Calls `frame(seconds)` as many times a second as its last call asked for, until it asks for none
// or throws. `onEnd` then gets the error, if any.
export class FrameLoop {
  #screen;
  #frame;
  #onEnd;
  #last = 0;
  #due = 0;
  #timer = 0;
  #onTimer = false;

  constructor(screen, frame, onEnd) {
    this.#screen = screen;
    this.#frame = frame;
    this.#onEnd = onEnd;
  }

  resume() {
    this.#last = performance.now();
    this.#run(this.#last);
  }

  pause() {
    clearTimeout(this.#timer);
    this.#onTimer = false;
    this.#screen.setOnBeat(null);
  }

  // A frame that waits on the timer comes at once, so that a touch is answered without delay.
  hurry() {
    if (!this.#onTimer) return;
    clearTimeout(this.#timer);
    this.#timer = setTimeout(() => this.#run(performance.now()));
  }

  #onBeat = (now) => {
    if (now >= this.#due - SLACK_MS) this.#run(now);
  };

  #run(now) {
    clearTimeout(this.#timer);
    let rate = 0;
    let failure = null;
    try {
      rate = this.#frame(Math.max(0, now - this.#last) / 1000);
    } catch (error) {
      failure = error;
    }
    this.#last = now;
    // A late frame is not made up for with a burst of quick ones.
    this.#due = Math.max(this.#due + 1000 / rate, now + SLACK_MS * 2);
    this.#screen.setOnBeat(rate >= DISPLAY_PACED_RATE ? this.#onBeat : null);
    this.#onTimer = rate > 0 && rate < DISPLAY_PACED_RATE;
    if (rate === 0) {
      this.#onEnd(failure);
    } else if (rate < DISPLAY_PACED_RATE) {
      this.#timer = setTimeout(() => this.#run(performance.now()), this.#due - performance.now());
    }
  }
}
