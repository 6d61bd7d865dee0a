import { contains, grown, intersection, mapped, rounded } from './boxes.js';

// Soft edges and the move onto whole pixels reach this far beyond a shape.
const FRINGE = 2;

// One command of a frame, ready to be painted for as long as it stays the same.
export class Item {
  // The number of frames it has been in.
  age = 0;

  // `rect` holds all that it paints, in its own units.
  constructor({ map, clip, color }, rect) {
    this.map = map;
    this.alpha = color.alpha;
    this.place = mapped(map, rect);
    const reach = rounded(grown(this.place, FRINGE));
    this.bounds = intersection(reach, clip);
    this.cutBy = contains(clip, reach) ? null : clip;
  }

  // Whether nothing under it shows anywhere in the region.
  hides(_region) {
    return false;
  }

  // Tells it that it has stopped moving. True when it now looks different.
  rest() {
    return false;
  }
}
