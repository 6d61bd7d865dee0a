import { BackdropSplit } from './backdrop_split.js';
import { Layer } from './layer.js';
import { CANVAS_HEIGHT, CANVAS_WIDTH } from './painter/boxes.js';

// The page's side of the two canvases, one over the other, that show the game. It keeps them as
// large as fits, on whole device pixels, and sends frames to their painters, the workers that do
// all of the drawing; what they paint is copied onto the canvases here. The lower canvas takes the
// touches.
export class Screen {
  #canvases;
  #layers;
  #split;
  #place = new DOMRect();
  #onBeat = null;
  #beatRequested = false;

  constructor(canvases, onError) {
    this.#canvases = canvases;
    this.canvas = canvases[0];
    let painted;
    this.firstPainted = new Promise((resolve) => (painted = resolve));
    this.#layers = canvases.map(
      (canvas, index) =>
        new Layer(canvas, new Worker('painter.js'), {
          transparent: index > 0,
          onPainted: () => this.#split.painted(this.#layers[index]),
          onRepainted: () => this.#split.repainted(this.#layers[index]),
          onPrepared: () => this.#split.prepared(),
          onError,
        }),
    );
    this.#layers[1].hidden = true;
    this.#split = new BackdropSplit(...this.#layers, painted);
    this.#fit();
    new ResizeObserver(() => this.#fit()).observe(this.canvas.parentElement);
    // Zooming and moving to another display change the pixel ratio.
    addEventListener('resize', () => this.#fit());
  }

  setArt(art) {
    this.#post({ art });
  }

  setLanguage(language) {
    document.documentElement.lang = language;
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
    this.#split.show(numbers);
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
    for (const layer of this.#layers) layer.post(message);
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
    for (const canvas of this.#canvases) {
      // Setting a size, even the same one, empties a canvas.
      if (canvas.width !== width || canvas.height !== height)
        Object.assign(canvas, { width, height });
      Object.assign(canvas.style, {
        left: margin(room.width, width),
        top: margin(room.height, height),
        width: `${width / ratio}px`,
        height: `${height / ratio}px`,
      });
    }
    this.#place = this.canvas.getBoundingClientRect();
    this.#post({ size: { width, height } });
  }
}
