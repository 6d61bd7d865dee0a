import { fetchBundle } from '../files.js';
import { paintDrawing, readSvg } from './svg.js';

const RETRY_MS = 3000;

// The sprites. They come in bundles, each fetched when one of its sprites is first shown.
export class Art {
  #onArrival;
  #sprites = [];
  #requested = new Set();
  #sources = new Map();
  #drawings = new Map();

  constructor(onArrival) {
    this.#onArrival = onArrival;
  }

  // As [name, width, height, bundle], from sprite 1 on.
  setSprites(sprites) {
    this.#sprites = sprites;
  }

  async load(bundle) {
    this.#requested.add(bundle);
    for (const [name, source] of await fetchBundle(`art/${bundle}`))
      this.#sources.set(name, source);
  }

  // Null until its bundle has arrived.
  picture(sprite, tint) {
    const [name, , , bundle] = this.#sprites[sprite - 1];
    if (!this.#sources.has(name)) {
      if (!this.#requested.has(bundle)) this.#loadUntilDone(bundle);
      return null;
    }
    if (!this.#drawings.has(name))
      this.#drawings.set(name, readSvg(new TextDecoder().decode(this.#sources.get(name))));
    const drawing = this.#drawings.get(name);
    return {
      key: sprite * 2 ** 24 + tint,
      box: drawing.box,
      shapeCount: drawing.shapes.length,
      paint: (context) => paintDrawing(context, drawing, tint),
    };
  }

  #loadUntilDone(bundle) {
    this.load(bundle).then(this.#onArrival, () =>
      setTimeout(() => this.#loadUntilDone(bundle), RETRY_MS),
    );
  }
}
