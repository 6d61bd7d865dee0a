// Upright boxes, { left, top, right, bottom } with y down, and maps, [a, b, c, d, tx, ty].

export const CANVAS_WIDTH = 600;
export const CANVAS_HEIGHT = 1024;

export const box = (left, top, right, bottom) => ({ left, top, right, bottom });
export const widthOf = (a) => a.right - a.left;
export const heightOf = (a) => a.bottom - a.top;
export const areaOf = (a) => widthOf(a) * heightOf(a);
export const isEmpty = (a) => !(a.right > a.left && a.bottom > a.top);

export function overlaps(a, b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

export function contains(a, b) {
  return a.left <= b.left && a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom;
}

export function union(a, b) {
  const { min, max } = Math;
  return box(
    min(a.left, b.left),
    min(a.top, b.top),
    max(a.right, b.right),
    max(a.bottom, b.bottom),
  );
}

export function intersection(a, b) {
  const { min, max } = Math;
  return box(
    max(a.left, b.left),
    max(a.top, b.top),
    min(a.right, b.right),
    min(a.bottom, b.bottom),
  );
}

export function grown(a, by) {
  return box(a.left - by, a.top - by, a.right + by, a.bottom + by);
}

// Halves always go the same way, so that a whole length stays the same wherever it starts.
export function rounded(a) {
  const nearest = (x) => Math.floor(x + 0.501);
  return box(nearest(a.left), nearest(a.top), nearest(a.right), nearest(a.bottom));
}

// The smallest box around the mapped one.
export function mapped([a, b, c, d, tx, ty], from) {
  const x = (from.left + from.right) / 2;
  const y = (from.top + from.bottom) / 2;
  const across = (Math.abs(a) * widthOf(from) + Math.abs(c) * heightOf(from)) / 2;
  const down = (Math.abs(b) * widthOf(from) + Math.abs(d) * heightOf(from)) / 2;
  const middleX = a * x + c * y + tx;
  const middleY = b * x + d * y + ty;
  return box(middleX - across, middleY - down, middleX + across, middleY + down);
}

export const isUpright = (map) => Math.abs(map[1]) + Math.abs(map[2]) < 1e-4;

// Saves the context and limits it to a box of whole pixels, until it is restored.
export function clipTo(context, area) {
  context.save();
  context.resetTransform();
  context.beginPath();
  context.rect(area.left, area.top, widthOf(area), heightOf(area));
  context.clip();
}
