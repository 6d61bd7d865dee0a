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
  // How it is turned, as its map's columns of unit length, or null when it is upright or shows a
  // part of its picture.
  #turn = null;
  #resting = false;

  constructor(command, picture, rasters) {
    const rect = command.rect ?? picture.box;
    super(command, rect);
    this.#picture = picture;
    this.#rasters = rasters;
    this.#rect = rect;
    this.#source = command.source ?? WHOLE;
    const [a, b, c, d] = this.map;
    const [across, down] = [Math.hypot(a, b), Math.hypot(c, d)];
    this.#width = (across * widthOf(rect)) / widthOf(this.#source);
    this.#height = (down * heightOf(rect)) / heightOf(this.#source);
    if (!isUpright(this.map) && this.#wholePicture()) {
      this.#turn = [a / across, b / across, c / down, d / down];
    }
  }

  rest() {
    if (this.#resting) return false;
    this.#resting = true;
    if (!this.raster || this.raster.fits(this.#width, this.#height, this.#turn)) return false;
    this.raster = null;
    return true;
  }

  paint(context) {
    context.globalAlpha = this.alpha;
    if (this.#paintsShapes()) this.#paintShapes(context);
    else this.#paintRaster(context);
  }

  #wholePicture() {
    return widthOf(this.#source) * heightOf(this.#source) === 1;
  }

  #paintsShapes() {
    const plain = this.#width * this.#height > this.#picture.shapeCount * PIXELS_PER_SHAPE;
    return plain && this.#turn !== null;
  }

  #findRaster() {
    const [picture, width, height] = [this.#picture, this.#width, this.#height];
    this.raster ??= this.#rasters.find(picture, width, height, this.#resting, this.#turn);
  }

  #paintShapes(context) {
    clipTo(context, this.bounds);
    context.setTransform(this.#toCanvas());
    this.#picture.paint(context);
    context.restore();
  }

  // From the picture's own units to the canvas's pixels.
  #toCanvas() {
    const rect = this.#rect;
    const own = this.#picture.box;
    return new DOMMatrix(this.map)
      .translate(rect.left, rect.top)
      .scale(widthOf(rect) / widthOf(own), heightOf(rect) / heightOf(own))
      .translate(-own.left, -own.top);
  }

  #paintRaster(context) {
    this.#findRaster();
    if (this.raster.turn) this.#paintTurnedRaster(context);
    else this.#paintUprightRaster(context);
  }

  // The raster is drawn with what is left of the map once its own turn is taken out: nothing but a
  // move when it fits, which is a copy.
  #paintTurnedRaster(context) {
    const { bitmap, fromPicture } = this.raster;
    const left = this.#toCanvas().multiply(fromPicture.inverse());
    if (isUpright([left.a, left.b, left.c, left.d])) [left.b, left.c] = [0, 0];
    if (this.raster.fits(this.#width, this.#height, this.#turn)) {
      [left.a, left.d, left.e, left.f] = [1, 1, Math.round(left.e), Math.round(left.f)];
    }
    context.setTransform(left);
    context.drawImage(bitmap, 0, 0);
  }

  #paintUprightRaster(context) {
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
