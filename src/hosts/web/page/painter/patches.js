import { heightOf, widthOf } from './boxes.js';
import { context2d } from './canvases.js';

let scratch = null;

// Bitmaps of regions of a canvas, each with where it lies, for another canvas to copy.
export function patchesOf(canvas, regions) {
  scratch ??= context2d(new OffscreenCanvas(1, 1));
  return regions.map((region) => {
    const [width, height] = [widthOf(region), heightOf(region)];
    Object.assign(scratch.canvas, { width, height });
    scratch.drawImage(canvas, region.left, region.top, width, height, 0, 0, width, height);
    return { x: region.left, y: region.top, bitmap: scratch.canvas.transferToImageBitmap() };
  });
}

// Copies patches onto a canvas, each in place of what lay there, in order.
export function applyPatches(context, patches) {
  for (const { x, y, bitmap } of patches) {
    context.clearRect(x, y, bitmap.width, bitmap.height);
    context.drawImage(bitmap, x, y);
    bitmap.close();
  }
}
