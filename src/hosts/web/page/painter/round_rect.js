import { contains, grown, heightOf, intersection, isUpright, rounded, widthOf } from './boxes.js';
import { styleOf } from './colors.js';
import { Item } from './item.js';

// How far a corner's curve stays from its square corner, as a share of the radius.
const CORNER_INSET = 0.3;

export class RoundRect extends Item {
  #rect;
  #radius;
  #style;
  #onWholePixels;
  #solid = null;

  constructor(command) {
    super(command, command.rect);
    const { map, place } = this;
    this.#radius = Math.max(0, command.radius);
    this.#style = styleOf(command.color.rgb);
    // Plain rectangles often tile, and soft edges would show as seams between them.
    const thick = Math.min(widthOf(place), heightOf(place)) >= 4;
    this.#onWholePixels = this.#radius === 0 && isUpright(map) && thick;
    this.#rect = this.#onWholePixels ? rounded(place) : command.rect;
    if (this.alpha === 1 && isUpright(map)) {
      const inset = 1 + CORNER_INSET * this.#radius * Math.max(Math.abs(map[0]), Math.abs(map[3]));
      this.#solid = intersection(
        this.#onWholePixels ? this.#rect : grown(place, -inset),
        command.clip,
      );
    }
  }

  hides(region) {
    return this.#solid !== null && contains(this.#solid, region);
  }

  paint(context) {
    const rect = this.#rect;
    context.globalAlpha = this.alpha;
    context.fillStyle = this.#style;
    if (this.#onWholePixels) {
      context.resetTransform();
      context.fillRect(rect.left, rect.top, widthOf(rect), heightOf(rect));
      return;
    }
    context.setTransform(...this.map);
    context.beginPath();
    context.roundRect(rect.left, rect.top, widthOf(rect), heightOf(rect), this.#radius);
    context.fill();
  }
}
