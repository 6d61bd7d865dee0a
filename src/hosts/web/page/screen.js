import { PagePainter } from './page_painter.js';
import { Painting } from './painting.js';
import { CANVAS_HEIGHT, CANVAS_WIDTH } from './painter/boxes.js';

// WebKit's port to Linux desktops dies now and then when a worker draws on the page's canvas, and
// while it shows a canvas kept on the graphics processor. There the painter runs on the page.
const { userAgent } = navigator;
const PAINTS_ON_PAGE =
  /Linux/.test(userAgent) && /AppleWebKit/.test(userAgent) && !/Chrome|Android/.test(userAgent);
// A painter that fails is replaced, but one that throws this often within a minute is given up on.
// One that stops answering is replaced as often as it takes: a device that is only slow must never
// be told to start again.
const MOST_RESTARTS = 3;
const RESTARTS_FORGOTTEN_MS = 60_000;
// The page hears that a picture was painted before the display shows it.
const OLD_CANVAS_KEPT_MS = 1000;

// The page's side of the canvas that shows the game. It keeps it as large as fits, on whole device
// pixels, and sends frames to the painter, the worker that does all of the drawing. A painter that
// throws or stops answering is replaced by a new one, which is given all that the old one had.
export class Screen {
  #onError;
  #painted;
  #painting;
  #art = null;
  #language = null;
  #size = null;
  // A copy of the newest frame, for a painter that takes over.
  #newest = new Float32Array(0);
  #newestLength = 0;
  #restarts = [];
  #place = new DOMRect();
  #onBeat = null;
  #beatRequested = false;

  constructor(canvas, onError) {
    this.canvas = canvas;
    this.#onError = onError;
    // By whichever painter paints first, should the first one fail before it has.
    this.firstPainted = new Promise((resolve) => (this.#painted = resolve));
    this.#painting = this.#startPainter(canvas);
    this.#fit();
    new ResizeObserver(() => this.#fit()).observe(canvas.parentElement);
    // Zooming and moving to another display change the pixel ratio.
    addEventListener('resize', () => this.#fit());
  }

  setArt(art) {
    this.#art = art;
    this.#post({ art });
  }

  setLanguage(language) {
    document.documentElement.lang = language;
    this.#language = language;
    this.#post({ language });
  }

  // `onBeat` gets the time of each refresh of the display, or none if it is null.
  setOnBeat(onBeat) {
    this.#onBeat = onBeat;
    if (!onBeat || this.#beatRequested) return;
    this.#beatRequested = true;
    requestAnimationFrame(this.#beat);
  }

  #beat = (time) => {
    this.#beatRequested = false;
    this.setOnBeat(this.#onBeat);
    this.#onBeat?.(time);
  };

  show(numbers) {
    if (this.#newest.length < numbers.length) this.#newest = new Float32Array(numbers.length * 2);
    this.#newest.set(numbers);
    this.#newestLength = numbers.length;
    this.#painting.show(numbers);
  }

  // Where an event happened in the game's units, with y up.
  toCanvas({ clientX, clientY }) {
    const { left, bottom, width, height } = this.#place;
    return [
      ((clientX - left) / width) * CANVAS_WIDTH,
      ((bottom - clientY) / height) * CANVAS_HEIGHT,
    ];
  }

  #post(message) {
    this.#painting.post(message);
  }

  // `onShown` follows each answer of the painter. It is sent all that the page has sent before.
  #startPainter(canvas, onShown = () => {}) {
    const screen = PAINTS_ON_PAGE ? canvas : canvas.transferControlToOffscreen();
    const painting = new Painting(PAINTS_ON_PAGE ? new PagePainter() : new Worker('painter.js'), {
      start: { start: true, screen },
      transfer: PAINTS_ON_PAGE ? [] : [screen],
      onShown: () => {
        this.#painted();
        onShown();
      },
      onError: (error) => this.#replace(painting, error),
      onStall: () => this.#replace(painting, new Error('painter: it stopped answering'), false),
    });
    if (this.#art) painting.post({ art: this.#art });
    if (this.#language) painting.post({ language: this.#language });
    if (this.#size) painting.resize(this.#size);
    if (this.#newestLength > 0) painting.show(this.#newest.subarray(0, this.#newestLength));
    return painting;
  }

  #replace(failed, error, threw = true) {
    if (failed !== this.#painting) return;
    const now = performance.now();
    this.#restarts = this.#restarts.filter((time) => now - time < RESTARTS_FORGOTTEN_MS);
    failed.close();
    if (threw && this.#restarts.push(now) > MOST_RESTARTS) return this.#onError(error);
    console.warn(error);
    if (PAINTS_ON_PAGE) {
      this.#painting = this.#startPainter(this.canvas);
      return;
    }
    // A canvas can be handed to a worker only once, so the new painter gets a new one, over the
    // old. It shows nothing until its first picture, which covers the old one's last.
    const old = this.canvas;
    this.canvas = old.cloneNode();
    old.after(this.canvas);
    let shown = false;
    this.#painting = this.#startPainter(this.canvas, () => {
      if (!shown) setTimeout(() => old.remove(), OLD_CANVAS_KEPT_MS);
      shown = true;
    });
  }

  #fit() {
    const room = this.canvas.parentElement.getBoundingClientRect();
    const ratio = devicePixelRatio;
    const scale = Math.min(room.width / CANVAS_WIDTH, room.height / CANVAS_HEIGHT) * ratio;
    // Cut to whole pixels; the hair's breadth keeps the side that fills the room from losing one.
    const [width, height] = [CANVAS_WIDTH, CANVAS_HEIGHT].map((side) =>
      Math.max(1, Math.floor(side * scale + 0.01)),
    );
    const margin = (space, pixels) => `${Math.round((space * ratio - pixels) / 2) / ratio}px`;
    // The canvas takes its size in pixels from the painter, which gives it with the first picture
    // at that size.
    const style = {
      left: margin(room.width, width),
      top: margin(room.height, height),
      width: `${width / ratio}px`,
      height: `${height / ratio}px`,
    };
    for (const canvas of this.canvas.parentElement.querySelectorAll('canvas')) {
      Object.assign(canvas.style, style);
    }
    this.#place = this.canvas.getBoundingClientRect();
    if (this.#size?.width === width && this.#size?.height === height) return;
    this.#size = { width, height };
    this.#painting.resize(this.#size);
  }
}
