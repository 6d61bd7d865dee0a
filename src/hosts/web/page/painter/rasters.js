import { heightOf, widthOf } from './boxes.js';
import { context2d } from './canvases.js';

const LONGEST_SIDE = 3072;
const CANVASES_KEPT = 6;
// What a raster is counted as at least, so that changing numbers cannot pile up by the thousand.
const LEAST_PIXELS = 16_000;
// A turn that comes back within this many frames is worth rasters of its own, as a figure's
// bounce comes back with each tap, or a spark's, which holds while the spark grows.
const TURN_RECURS_WITHIN = 30;
const TURNS_REMEMBERED = 32;

// The size of the box around a picture of `width` and `height` turned by `turn`.
const turnedSize = (width, height, [a, b, c, d]) => [
  Math.abs(a) * width + Math.abs(c) * height,
  Math.abs(b) * width + Math.abs(d) * height,
];

const sameTurn = (one, other) =>
  one === other || (one && other && one.every((value, at) => Math.abs(value - other[at]) < 1e-4));

// A picture is { key, box, shapeCount, paint(context) }. It paints itself inside its box.
class Raster {
  // `turn`, if any, is turned into the pixels, so that a picture shown turned like that is copied.
  constructor(picture, width, height, turn, scratch) {
    this.key = picture.key;
    this.width = width;
    this.height = height;
    this.turn = turn;
    const { canvas } = scratch;
    const { box } = picture;
    if (turn) {
      const [across, down] = turnedSize(width, height, turn);
      [canvas.width, canvas.height] = [Math.ceil(across), Math.ceil(down)];
      this.fromPicture = new DOMMatrix([...turn, canvas.width / 2, canvas.height / 2])
        .scale(width / widthOf(box), height / heightOf(box))
        .translate(-(box.left + box.right) / 2, -(box.top + box.bottom) / 2);
      scratch.setTransform(this.fromPicture);
    } else {
      this.shrunk = Math.max(width, height) > LONGEST_SIDE;
      // Rounded up, so that pictures that tile leave no gap.
      const pixels = (length) => Math.min(Math.max(Math.ceil(length - 0.01), 1), LONGEST_SIDE);
      canvas.width = pixels(width);
      canvas.height = pixels(height);
      scratch.scale(canvas.width / widthOf(box), canvas.height / heightOf(box));
      scratch.translate(-box.left, -box.top);
    }
    picture.paint(scratch);
    this.bitmap = canvas.transferToImageBitmap();
    this.cost = Math.max(canvas.width * canvas.height, LEAST_PIXELS);
  }

  fits(width, height, turn = null) {
    const sized = Math.abs(this.width - width) + Math.abs(this.height - height) < 0.01;
    return sized && sameTurn(this.turn, turn);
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
  #frame = 0;
  // For each picture, the turns that it was lately shown with, and in which frame.
  #turnsSeen = new Map();

  // Until the next `lendNearest(false)`, a picture that is not at rest borrows the nearest of its
  // rasters, whatever its size.
  lendNearest(lending = true) {
    this.#lending = lending;
  }

  // `turn`, if any, is how the picture is turned, as a map with columns of unit length. A turn
  // that holds still, or comes back, gets rasters of its own: a raster that does not have it is
  // turned as it is drawn, which in software costs several times as much as copying it.
  find(picture, width, height, exact, turn = null) {
    const made = this.#byPicture.get(picture.key) ?? [];
    const turned = turn && this.#turnedFor(made, picture, width, height, exact, turn);
    const upright = made.filter((one) => !one.turn);
    const raster =
      turned ||
      this.#pick(upright, width, height, exact, null) ||
      this.#make(picture, width, height, exact, null, upright);
    this.#all.delete(raster);
    this.#all.add(raster);
    return raster;
  }

  // Counts the frames, for telling turns that come back.
  nextFrame() {
    this.#frame++;
  }

  // Null while the turn neither holds nor comes back, or when its raster would be too large.
  #turnedFor(made, picture, width, height, exact, turn) {
    const [across, down] = turnedSize(width, height, turn);
    if (Math.max(across, down) > LONGEST_SIDE) return null;
    const turned = made.filter((one) => sameTurn(one.turn, turn));
    const raster = this.#pick(turned, width, height, exact, turn);
    if (raster) return raster;
    if (!exact && turned.length === 0 && !this.#cameBack(picture.key, turn)) return null;
    return this.#make(picture, width, height, exact, turn, turned);
  }

  // The one of `rasters` to draw, if any will do.
  #pick(rasters, width, height, exact, turn) {
    let raster = rasters.find((one) => one.fits(width, height, turn));
    if (!raster && !exact) raster = rasters.find((one) => one.serves(width, height));
    if (!raster && !exact && this.#lending) raster = nearest(rasters, width);
    return raster;
  }

  // `others` are the picture's rasters that are turned alike.
  #make(picture, width, height, exact, turn, others) {
    // A picture that has outgrown its rasters gets room to spare, for the frames to come.
    const growing = !exact && others.length > 0 && others.every((one) => one.width < width);
    const spare = growing ? 4 / 3 : 1;
    const raster = new Raster(picture, width * spare, height * spare, turn, this.#scratch);
    this.#byPicture.set(picture.key, [raster, ...(this.#byPicture.get(picture.key) ?? [])]);
    this.#cost += raster.cost;
    return raster;
  }

  // Whether the picture was turned like this in one of the frames before, and notes that it is.
  #cameBack(key, turn) {
    const seen = (this.#turnsSeen.get(key) ?? []).filter(
      ({ frame }) => frame >= this.#frame - TURN_RECURS_WITHIN,
    );
    const before = seen.find((one) => sameTurn(one.turn, turn) && one.frame < this.#frame);
    seen.push({ turn, frame: this.#frame });
    this.#turnsSeen.set(key, seen.slice(-TURNS_REMEMBERED));
    return Boolean(before);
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
