import { box, clipTo, heightOf, isUpright, rounded, widthOf } from './boxes.js';
import { Item } from './item.js';

const WHOLE = box(0, 0, 1, 1);
// Without a graphics processor, turning this many pixels costs about as much as painting a shape.
const PIXELS_PER_SHAPE = 15_000;

// A sprite or a run of text, painted from a raster of its picture. While it changes size it
// borrows the nearest raster; at a size that has a raster of its own it is copied pixel for pixel.
export class Stamp extends Item {
  raster = null;
  #picture;
  #rasters;
  #rect;
  #source;
  // The size in pixels of the whole picture, drawn like this.
  #width;
  #height;
  #resting = false;

  constructor(command, picture, rasters) {
    const rect = command.rect ?? picture.box;
    super(command, rect);
    this.#picture = picture;
    this.#rasters = rasters;
    this.#rect = rect;
    this.#source = command.source ?? WHOLE;
    const [a, b, c, d] = this.map;
    this.#width = (Math.hypot(a, b) * widthOf(rect)) / widthOf(this.#source);
    this.#height = (Math.hypot(c, d) * heightOf(rect)) / heightOf(this.#source);
  }

  rest() {
    if (this.#resting) return false;
    this.#resting = true;
    if (!this.raster || this.raster.fits(this.#width, this.#height)) return false;
    this.raster = null;
    return true;
  }

  paint(context) {
    context.globalAlpha = this.alpha;
    if (this.#paintsShapes()) this.#paintShapes(context);
    else this.#paintRaster(context);
  }

  #paintsShapes() {
    const plain = this.#width * this.#height > this.#picture.shapeCount * PIXELS_PER_SHAPE;
    const whole = widthOf(this.#source) * heightOf(this.#source) === 1;
    return plain && whole && !isUpright(this.map);
  }

  #findRaster() {
    this.raster ??= this.#rasters.find(this.#picture, this.#width, this.#height, this.#resting);
  }

  #paintShapes(context) {
    const rect = this.#rect;
    const own = this.#picture.box;
    clipTo(context, this.bounds);
    context.setTransform(...this.map);
    context.translate(rect.left, rect.top);
    context.scale(widthOf(rect) / widthOf(own), heightOf(rect) / heightOf(own));
    context.translate(-own.left, -own.top);
    this.#picture.paint(context);
    context.restore();
  }

  #paintRaster(context) {
    this.#findRaster();
    const { bitmap } = this.raster;
    const source = this.#source;
    const width = widthOf(source) * bitmap.width;
    const height = heightOf(source) * bitmap.height;
    const from = [source.left * bitmap.width, source.top * bitmap.height, width, height];
    if (isUpright(this.map) && this.raster.fits(this.#width, this.#height) && !this.raster.shrunk) {
      const { left, top } = rounded(this.place);
      const across = Math.sign(this.map[0]);
      const down = Math.sign(this.map[3]);
      context.setTransform(
        across,
        0,
        0,
        down,
        across > 0 ? left : left + width,
        down > 0 ? top : top + height,
      );
      context.drawImage(bitmap, ...from, 0, 0, width, height);
    } else {
      const rect = this.#rect;
      context.setTransform(...this.map);
      context.drawImage(bitmap, ...from, rect.left, rect.top, widthOf(rect), heightOf(rect));
    }
  }
}
