// A radial gradient about one point looks the same however it is turned. Painted once into a
// raster for the size it is shown at, it is drawn through its shape as through a stencil, which
// without a graphics processor costs a fraction of shading each pixel of it again.

import { addStops } from './colors.js';

// A smaller disc costs little to shade, and more to keep than it saves.
const LEAST_RADIUS = 96;
// Discs take room: only those of the gradients shown lately are kept.
const DISCS_KEPT = 2;
// How far, in pixels, the shown gradient may stray from the disc's.
const TOLERANCE = 0.5;
// Radii closer than this, in pixels, are one size, however the sum that gives them is worked out.
const SAME_SIZE = 0.05;
// A disc is kept at this share of the size it is shown at: a gradient is smooth, so filtering
// hides it. Kept whole, a disc takes megabytes, and once the pictures that a frame draws take
// that many, the canvas makes its pixels in the middle of the frame, at several times the cost.
const RESOLUTION = 1 / 2;

// From the least recently shown to the most; each { gradient, tint, radius, side, bitmap }, with
// the side, in pixels, of the square that it covers when shown.
const discs = [];
// The radius that each gradient was last asked for at, so that only a size that holds is kept.
const lastRadius = new WeakMap();

function makeDisc(gradient, stops, tint, radius) {
  const side = Math.ceil(2 * radius) + 2;
  const kept = Math.ceil(side * RESOLUTION);
  const canvas = new OffscreenCanvas(kept, kept);
  const context = canvas.getContext('2d');
  context.scale(kept / side, kept / side);
  const middle = side / 2;
  const paint = context.createRadialGradient(middle, middle, 0, middle, middle, radius);
  addStops(paint, stops, tint);
  context.fillStyle = paint;
  context.fillRect(0, 0, side, side);
  return { gradient, tint, radius, side, bitmap: canvas.transferToImageBitmap() };
}

function discOf(gradient, stops, tint, radius) {
  const at = discs.findIndex(
    (disc) =>
      disc.gradient === gradient &&
      disc.tint === tint &&
      Math.abs(disc.radius - radius) < SAME_SIZE,
  );
  const disc = at >= 0 ? discs.splice(at, 1)[0] : makeDisc(gradient, stops, tint, radius);
  discs.push(disc);
  if (discs.length > DISCS_KEPT) discs.shift().bitmap.close();
  return disc;
}

// Fills `path` from a disc of the gradient, and says whether it did. The gradient's circle is
// `center` and `radius` under `toCanvas`, and its stops are [offset, rgb, opacity]. It is not
// filled where that circle is no circle on the canvas, where the last stop shows beyond it, or
// where the disc would be too small to keep.
export function fillFromDisc(context, path, fillRule, shading) {
  const { gradient, stops, tint, toCanvas, center, radius } = shading;
  const { a, b, c, d, e, f } = toCanvas;
  const across = Math.hypot(a, b);
  const skew = Math.abs(across - Math.hypot(c, d)) + Math.abs(a * c + b * d) / across;
  const shown = radius * across;
  const clear = stops.at(-1)[2] === 0;
  if (skew * radius > TOLERANCE || shown < LEAST_RADIUS || !clear) return false;
  const held = Math.abs(lastRadius.get(gradient) - shown) < SAME_SIZE;
  lastRadius.set(gradient, shown);
  if (!held) return false;
  const { bitmap, side } = discOf(gradient, stops, tint, shown);
  const x = e + a * center[0] + c * center[1] - side / 2;
  const y = f + b * center[0] + d * center[1] - side / 2;
  context.save();
  context.clip(path, fillRule);
  context.resetTransform();
  context.drawImage(bitmap, Math.round(x), Math.round(y), side, side);
  context.restore();
  return true;
}
