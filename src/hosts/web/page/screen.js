import { CANVAS_HEIGHT, CANVAS_WIDTH } from './painter/boxes.js';

// The page's side of the canvas. It keeps it as large as fits, on whole device pixels, and sends
// frames to the painter, a worker that does all of the drawing.
export class Screen {
  #painter = new Worker('painter.js');
  #place = new DOMRect();
  #onBeat = null;
  // Making a buffer for each frame would cost more than the frame itself, so they go round.
  #spare = null;

  constructor(canvas, onError) {
    this.canvas = canvas;
    this.firstPainted = new Promise((resolve) => {
      this.#painter.onmessage = ({ data }) => (data === 'painted' ? resolve() : this.#beat(data));
    });
    this.#painter.onerror = (event) => onError(new Error(`painter: ${event.message}`));
    const surface = canvas.transferControlToOffscreen();
    this.#painter.postMessage({ surface }, [surface]);
    this.#fit();
    new ResizeObserver(() => this.#fit()).observe(canvas.parentElement);
    // Zooming and moving to another display change the pixel ratio.
    addEventListener('resize', () => this.#fit());
  }

  setArt(art) {
    this.#painter.postMessage({ art });
  }

  setLanguage(language) {
    document.documentElement.lang = language;
    this.#painter.postMessage({ language });
  }

  // `onBeat` gets the time of each refresh of the display. Null lets the painter sleep.
  setOnBeat(onBeat) {
    if (onBeat !== this.#onBeat) this.#painter.postMessage({ beating: onBeat !== null });
    this.#onBeat = onBeat;
  }

  show(numbers) {
    const fits = this.#spare?.byteLength >= numbers.byteLength;
    const buffer = fits ? this.#spare : new ArrayBuffer(numbers.byteLength * 2);
    this.#spare = null;
    const frame = new Float32Array(buffer, 0, numbers.length);
    frame.set(numbers);
    this.#painter.postMessage({ frame }, [frame.buffer]);
  }

  // Where an event happened in the game's units, with y up.
  toCanvas({ clientX, clientY }) {
    const { left, bottom, width, height } = this.#place;
    return [
      ((clientX - left) / width) * CANVAS_WIDTH,
      ((bottom - clientY) / height) * CANVAS_HEIGHT,
    ];
  }

  #beat({ time, spare }) {
    this.#spare ??= spare;
    this.#onBeat?.(time - performance.timeOrigin);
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
    Object.assign(this.canvas.style, {
      left: margin(room.width, width),
      top: margin(room.height, height),
      width: `${width / ratio}px`,
      height: `${height / ratio}px`,
    });
    this.#place = this.canvas.getBoundingClientRect();
    this.#painter.postMessage({ size: { width, height } });
  }
}
