// The geometry of SVG's shapes, all as path data.

import { box, union } from './boxes.js';

const NUMBER = /[-+]?(?:\d*\.\d+|\d+\.?)(?:e[-+]?\d+)?/gi;
const NUMBERS_PER_STEP = { M: 2, L: 2, T: 2, H: 1, V: 1, Q: 4, S: 4, C: 6, A: 7 };

export const numbersIn = (text) => text.match(NUMBER)?.map(Number) ?? [];

function roundedRect(x, y, width, height, rx, ry) {
  if (!(rx > 0 && ry > 0)) return `M${x} ${y}h${width}v${height}h${-width}Z`;
  const corner = (across, down) => `a${rx} ${ry} 0 0 1 ${across * rx} ${down * ry}`;
  return (
    `M${x + rx} ${y}H${x + width - rx}${corner(1, 1)}V${y + height - ry}${corner(-1, 1)}` +
    `H${x + rx}${corner(-1, -1)}V${y + ry}${corner(1, -1)}Z`
  );
}

function ellipse(cx, cy, rx, ry) {
  const to = (x, y) => `A${rx} ${ry} 0 0 1 ${x} ${y}`;
  return `M${cx + rx} ${cy}${to(cx, cy + ry)}${to(cx - rx, cy)}${to(cx, cy - ry)}${to(cx + rx, cy)}Z`;
}

// Null for an element that is no shape.
export function outlineOf(name, attributes) {
  const read = (...names) => names.map((one) => Number(attributes[one] ?? 0));
  switch (name) {
    case 'path':
      return attributes.d;
    case 'circle':
      return ellipse(...read('cx', 'cy', 'r', 'r'));
    case 'ellipse':
      return ellipse(...read('cx', 'cy', 'rx', 'ry'));
    case 'line':
      return `M${read('x1', 'y1', 'x2', 'y2').join(' ')}`;
    case 'polyline':
      return `M${attributes.points}`;
    case 'polygon':
      return `M${attributes.points}Z`;
    case 'rect': {
      const [x, y, width, height] = read('x', 'y', 'width', 'height');
      const { rx = attributes.ry, ry = attributes.rx } = attributes;
      return roundedRect(x, y, width, height, Math.min(rx, width / 2), Math.min(ry, height / 2));
    }
    default:
      return null;
  }
}

// The box around the ends of a path's steps. Curves may bulge beyond it, which a gradient forgives.
export function pathBounds(outline) {
  let bounds = box(Infinity, Infinity, -Infinity, -Infinity);
  let [x, y] = [0, 0];
  let start = [0, 0];
  for (const [, letter, text] of outline.matchAll(/([a-df-z])([^a-df-z]*)/gi)) {
    const step = letter.toUpperCase();
    const relative = step !== letter;
    const numbers = numbersIn(text);
    if (step === 'Z') [x, y] = start;
    for (let end = NUMBERS_PER_STEP[step]; end <= numbers.length; end += NUMBERS_PER_STEP[step]) {
      if (step !== 'V') x = (relative ? x : 0) + numbers[step === 'H' ? end - 1 : end - 2];
      if (step !== 'H') y = (relative ? y : 0) + numbers[end - 1];
      if (step === 'M' && end === 2) start = [x, y];
      bounds = union(bounds, box(x, y, x, y));
    }
  }
  return bounds;
}
