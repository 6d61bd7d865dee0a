import { Painting } from './painting.js';
import { CANVAS_HEIGHT, CANVAS_WIDTH } from './painter/boxes.js';

// WebKit's port to Linux desktops dies now and then when a worker draws on the page's canvas
// while the pointer moves over it. There the page copies what the painter paints.
const { userAgent } = navigator;
const PAGE_COPIES =
  /Linux/.test(userAgent) && /AppleWebKit/.test(userAgent) && !/Chrome|Android/.test(userAgent);

// The page's side of the canvas that shows the game. It keeps it as large as fits, on whole device
// pixels, and sends frames to the painter, the worker that does all of the drawing.
export class Screen {
  #painting;
  #size = null;
  #place = new DOMRect();
  #onBeat = null;
  #beatRequested = false;

  constructor(canvas, onError) {
    this.canvas = canvas;
    let painted;
    this.firstPainted = new Promise((resolve) => (painted = resolve));
    const screen = PAGE_COPIES ? undefined : canvas.transferControlToOffscreen();
    this.#painting = new Painting(new Worker('painter.js'), {
      start: { start: true, screen },
      transfer: screen ? [screen] : [],
      canvas: PAGE_COPIES ? canvas : undefined,
      onShown: painted,
      onError,
    });
    this.#fit();
    new ResizeObserver(() => this.#fit()).observe(canvas.parentElement);
    // Zooming and moving to another display change the pixel ratio.
    addEventListener('resize', () => this.#fit());
  }

  setArt(art) {
    this.#painting.post({ art });
  }

  setLanguage(language) {
    document.documentElement.lang = language;
    this.#painting.post({ language });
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
    Object.assign(this.canvas.style, {
      left: margin(room.width, width),
      top: margin(room.height, height),
      width: `${width / ratio}px`,
      height: `${height / ratio}px`,
    });
    this.#place = this.canvas.getBoundingClientRect();
    if (this.#size?.width === width && this.#size?.height === height) return;
    this.#size = { width, height };
    this.#painting.resize(this.#size);
  }
}
