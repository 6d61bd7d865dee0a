import { fetchBundle } from '../files.js';
import { paintDrawing, readSvg } from './svg.js';

const RETRY_MS = 3000;

// The sprites. They come in bundles: the street's before the first picture, and the others after
// it, one by one, so that a screen is seldom opened before its art is there. A sprite that is
// shown before its bundle has come asks for it at once, and its arrival is then told.
export class Art {
  #onArrival;
  #sprites = [];
  #requested = new Set();
  // Those that a picture has waited for.
  #awaited = new Set();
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

  // Fetches every bundle that has not been asked for, one after another.
  async loadTheRest() {
    const bundles = new Set(this.#sprites.map(([, , , bundle]) => bundle));
    for (const bundle of bundles) {
      if (!this.#requested.has(bundle)) await this.#loadUntilDone(bundle);
    }
  }

  // Null until its bundle has arrived.
  picture(sprite, tint) {
    const [name, , , bundle] = this.#sprites[sprite - 1];
    if (!this.#sources.has(name)) {
      this.#awaited.add(bundle);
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

  // Settles once the bundle has come, however many tries that takes.
  #loadUntilDone(bundle) {
    const arrived = () => this.#awaited.delete(bundle) && this.#onArrival();
    return this.load(bundle).then(arrived, async () => {
      await new Promise((resolve) => setTimeout(resolve, RETRY_MS));
      return this.#loadUntilDone(bundle);
    });
  }
}
