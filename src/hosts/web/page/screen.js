import { BackdropSplit } from './backdrop_split.js';
import { Layer } from './layer.js';
import { CANVAS_HEIGHT, CANVAS_WIDTH } from './painter/boxes.js';

// The page's side of the two canvases, one over the other, that show the game. It keeps them as
// large as fits, on whole device pixels, and sends frames to their painters, the workers that do
// all of the drawing. The lower one takes the touches and gives the beats of the display.
export class Screen {
  #canvases;
  #layers;
  #split;
  #place = new DOMRect();
  #onBeat = null;

  constructor(canvases, onError) {
    this.#canvases = canvases;
    this.canvas = canvases[0];
    this.#layers = canvases.map(
      (canvas, index) =>
        new Layer(canvas, new Worker('painter.js'), {
          transparent: index > 0,
          onPainted: () => this.#split.painted(),
          onBeat: (time) => this.#onBeat?.(time - performance.timeOrigin),
          onError,
        }),
    );
    this.#split = new BackdropSplit(...this.#layers);
    this.firstPainted = this.#layers[0].firstPainted;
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

  // `onBeat` gets the time of each refresh of the display. Null lets the painters sleep.
  setOnBeat(onBeat) {
    if (onBeat !== this.#onBeat) this.#layers[0].post({ beating: onBeat !== null });
    this.#onBeat = onBeat;
  }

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
