import { heightOf, widthOf } from './boxes.js';
import { context2d } from './canvases.js';

const LONGEST_SIDE = 3072;
const CANVASES_KEPT = 6;
// What a raster is counted as at least, so that changing numbers cannot pile up by the thousand.
const LEAST_PIXELS = 16_000;

// A picture is { key, box, shapeCount, paint(context) }. It paints itself inside its box.
class Raster {
  constructor(picture, width, height, scratch) {
    this.key = picture.key;
    this.width = width;
    this.height = height;
    this.shrunk = Math.max(width, height) > LONGEST_SIDE;
    // Rounded up, so that pictures that tile leave no gap.
    const pixels = (length) => Math.min(Math.max(Math.ceil(length - 0.01), 1), LONGEST_SIDE);
    const { canvas } = scratch;
    canvas.width = pixels(width);
    canvas.height = pixels(height);
    scratch.scale(canvas.width / widthOf(picture.box), canvas.height / heightOf(picture.box));
    scratch.translate(-picture.box.left, -picture.box.top);
    picture.paint(scratch);
    this.bitmap = canvas.transferToImageBitmap();
    this.cost = Math.max(canvas.width * canvas.height, LEAST_PIXELS);
  }

  fits(width, height) {
    return Math.abs(this.width - width) + Math.abs(this.height - height) < 0.01;
  }

  // Filtering hides a slight enlargement, and a reduction down to a half.
  serves(width, height) {
    const near = (own, wanted) => own * 8 >= wanted * 7 && own <= Math.max(wanted * 2, 32);
    return near(this.width, width) && near(this.height, height);
  }
}

const nearest = (rasters, width) =>
  rasters.reduce(
    (best, one) =>
      best && Math.abs(Math.log(best.width / width)) <= Math.abs(Math.log(one.width / width))
        ? best
        : one,
    undefined,
  );

// Pictures turned into pixels, at the sizes they were wanted in.
export class Rasters {
  #scratch = context2d(new OffscreenCanvas(1, 1));
  #byPicture = new Map();
  // From the least recently wanted to the most.
  #all = new Set();
  #cost = 0;
  #lending = false;

  // Until the next `lendNearest(false)`, a picture that is not at rest borrows the nearest of its
  // rasters, whatever its size.
  lendNearest(lending = true) {
    this.#lending = lending;
  }

  find(picture, width, height, exact) {
    const made = this.#byPicture.get(picture.key) ?? [];
    let raster = made.find((one) => one.fits(width, height));
    if (!raster && !exact) raster = made.find((one) => one.serves(width, height));
    if (!raster && !exact && this.#lending) raster = nearest(made, width);
    if (!raster) {
      // A picture that has outgrown its rasters gets room to spare, for the frames to come.
      const growing = !exact && made.length > 0 && made.every((one) => one.width < width);
      const spare = growing ? 4 / 3 : 1;
      raster = new Raster(picture, width * spare, height * spare, this.#scratch);
      this.#byPicture.set(picture.key, [raster, ...made]);
      this.#cost += raster.cost;
    }
    this.#all.delete(raster);
    this.#all.add(raster);
    return raster;
  }

  // Drops the least recently wanted beyond the budget, but none that one of `items` holds.
  trim(canvasPixels, items) {
    const budget = canvasPixels * CANVASES_KEPT;
    if (this.#cost <= budget) return;
    const held = new Set(items.map((item) => item.raster));
    for (const raster of this.#all) {
      if (this.#cost <= budget * 0.9) break;
      if (!held.has(raster)) this.#drop(raster);
    }
  }

  #drop(raster) {
    const others = this.#byPicture.get(raster.key).filter((one) => one !== raster);
    if (others.length > 0) this.#byPicture.set(raster.key, others);
    else this.#byPicture.delete(raster.key);
    this.#all.delete(raster);
    this.#cost -= raster.cost;
    raster.bitmap.close();
  }
}
