import {
  areaOf,
  box,
  clipTo,
  contains,
  heightOf,
  intersection,
  isEmpty,
  overlaps,
  widthOf,
} from './boxes.js';
import { context2d } from './canvases.js';
import { addRegion, forEachChange } from './damage.js';
import { keyAt, Kind, readCommand } from './frame.js';
import { Rasters } from './rasters.js';
import { RoundRect } from './round_rect.js';
import { Stamp } from './stamp.js';
import { textPicture } from './text.js';

const SURROUND = '#1d1626';
// More than one, since a swing passes through the same value on both sides of its turn, and more
// than the frames between two steps of the slowest ambient motion, such as breathing, at sixty a
// second: a figure that waits for its next step is not at rest, and is not worth a sharper raster.
const FRAMES_TO_REST = 10;
// Of the canvas's pixels, how many may be painted again in one frame because they came to rest.
// After a new size everything comes to rest together, and no frame should wait for all of it.
const RESTING_SHARE = 1 / 4;

const outward = ({ left, top, right, bottom }) =>
  box(Math.floor(left), Math.floor(top), Math.ceil(right), Math.ceil(bottom));

// Keeps a canvas showing the latest frame by repainting only the regions that have changed.
// A frame is a list of items, RoundRects and Stamps; one whose record is unchanged lives on.
export class Painter {
  #canvas;
  #context;
  #art;
  #rasters = new Rasters();
  #language = 'en';
  #items = [];
  #byKey = new Map();
  #damaged = [];
  // Whether the canvas has been emptied since it was last painted, as a new size empties it.
  #emptied = true;
  #lacksArt = false;

  constructor(canvas, art) {
    this.#canvas = canvas;
    this.#context = context2d(canvas, { alpha: false });
    this.#art = art;
  }

  get canvas() {
    return this.#canvas;
  }

  resize({ width, height }) {
    if (width === this.#canvas.width && height === this.#canvas.height) return;
    Object.assign(this.#canvas, { width, height });
    // Everything changes size, and borrows what it had until it comes to rest, so that a stream of
    // sizes is followed at the cost of a frame each.
    this.forgetPicture();
    this.#rasters.lendNearest();
  }

  setLanguage(language) {
    if (language === this.#language) return;
    this.#language = language;
    this.forgetFrame();
  }

  // The next frame is painted whole.
  forgetFrame() {
    this.#items = [];
    this.#byKey.clear();
    this.#damaged = [box(0, 0, this.#canvas.width, this.#canvas.height)];
  }

  // The canvas, or the page's copy of it, has been emptied: the next frame is painted whole, and
  // at once, even without art that has yet to arrive.
  forgetPicture() {
    this.forgetFrame();
    this.#emptied = true;
  }

  forgetAll() {
    this.forgetPicture();
    this.#rasters.trim(0, []);
  }

  // Whether the frame painted last shows sprites that have yet to arrive.
  get lacksArt() {
    return this.#lacksArt;
  }

  // Whether the frame was painted. A frame that shows sprites that have yet to arrive is painted
  // without them, unless the canvas has a picture to keep meanwhile and `mayWaitForArt` is true:
  // then nothing is painted.
  paint(frame, mayWaitForArt = false) {
    const { items, byKey, lacksArt } = this.#read(frame);
    if (lacksArt && mayWaitForArt && !this.#emptied) return false;
    for (const item of items) item.age++;
    this.#byKey = byKey;
    forEachChange(this.#items, items, (item) => addRegion(this.#damaged, item.bounds));
    this.#items = items;
    [this.#emptied, this.#lacksArt] = [false, lacksArt];
    this.#repaint(FRAMES_TO_REST);
    return true;
  }

  // Treats everything as at rest.
  settle() {
    if (this.#items.length > 0) this.#repaint(0);
  }

  #read(frame) {
    const items = [];
    const byKey = new Map();
    let lacksArt = false;
    for (let at = 0; at < frame.length; at += frame[at]) {
      const key = keyAt(frame, at + 1);
      const item = this.#byKey.get(key) ?? this.#make(readCommand(frame, at, this.#canvas));
      lacksArt ||= !item;
      if (!item) continue;
      items.push(item);
      byKey.set(key, item);
    }
    return { items, byKey, lacksArt };
  }

  // Null for a sprite that has yet to arrive.
  #make(command) {
    if (command.kind === Kind.RoundRect) return new RoundRect(command);
    const picture =
      command.kind === Kind.Glyphs
        ? textPicture(command.run, this.#language)
        : this.#art.picture(command.sprite, command.color.rgb);
    return picture && new Stamp(command, picture, this.#rasters);
  }

  #repaint(restingAge) {
    const whole = box(0, 0, this.#canvas.width, this.#canvas.height);
    let room = restingAge > 0 ? areaOf(whole) * RESTING_SHARE : Infinity;
    for (const item of this.#items) {
      if (room <= 0) break;
      if (item.age < restingAge || !item.rest()) continue;
      addRegion(this.#damaged, item.bounds);
      room -= areaOf(item.bounds);
    }
    const painted = this.#damaged
      .map((region) => intersection(whole, outward(region)))
      .filter((region) => !isEmpty(region));
    for (const region of painted) this.#paintRegion(region);
    this.#damaged = [];
    this.#rasters.trim(areaOf(whole), this.#items);
    this.#rasters.lendNearest(false);
    this.#rasters.nextFrame();
  }

  #paintRegion(region) {
    const context = this.#context;
    const items = this.#items;
    clipTo(context, region);
    const ground = items.findLastIndex((item) => item.hides(region));
    if (ground < 0) {
      context.fillStyle = SURROUND;
      context.fillRect(region.left, region.top, widthOf(region), heightOf(region));
    }
    for (let i = Math.max(ground, 0); i < items.length; i++) {
      const item = items[i];
      if (!overlaps(item.bounds, region)) continue;
      const cut = item.cutBy && !contains(item.cutBy, region);
      if (cut) clipTo(context, item.cutBy);
      item.paint(context);
      if (cut) context.restore();
    }
    context.restore();
  }
}
