// Ways to make the page's painter fail, run in the page. They reach it through `watchPainters`,
// which must run before the page next talks to its painter.

// Keeps each painter that the page talks to, with a count of what it was sent and whether it said
// that it is ready, and the page's sound.
export function watchPainters() {
  window.painters = [];
  const post = Worker.prototype.postMessage;
  Worker.prototype.postMessage = function (...message) {
    if (!window.painters.includes(this)) {
      window.painters.push(this);
      this.addEventListener('message', ({ data }) => (this.ready ||= data.ready));
    }
    this.sent = (this.sent ?? 0) + 1;
    return post.apply(this, message);
  };
  const Sound = window.AudioContext;
  window.AudioContext = class extends Sound {
    constructor(...options) {
      super(...options);
      window.sound = this;
    }
  };
}

// The ways in which the newest painter fails.
export const FAILURES = {
  stops: () => window.painters.at(-1).terminate(),
  // A sprite numbered 0, which it cannot look up.
  throws: () => {
    const record = new Float32Array(25);
    record.set([25, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 600, 1024, 0, 1, 0, 0, 10, 10, 0]);
    window.painters.at(-1).postMessage({ frame: record });
  },
};
