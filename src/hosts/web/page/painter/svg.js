// Reads and paints the part of SVG that docs/art.md allows. A worker has no reader of its own.

import { box, heightOf, widthOf } from './boxes.js';
import { addStops, styleOf } from './colors.js';
import { fillFromDisc } from './discs.js';
import { numbersIn, outlineOf, pathBounds } from './svg_paths.js';

const TAG = /<!--.*?-->|<(\/?)(\w+)([^>]*?)(\/?)>/gs;
const ATTRIBUTE = /([\w-]+)=(["'])(.*?)\2/gs;
const TRANSFORM = /(\w+)\(([^)]*)\)/g;

const PLAIN_STYLE = {
  fill: '#000000',
  stroke: 'none',
  'fill-rule': 'nonzero',
  'fill-opacity': 1,
  'stroke-opacity': 1,
  'stroke-width': 1,
  'stroke-linecap': 'butt',
  'stroke-linejoin': 'miter',
  'stroke-dasharray': '',
};

const TRANSFORMS = {
  translate: (map, x, y = 0) => map.translate(x, y),
  scale: (map, x, y = x) => map.scale(x, y),
  rotate: (map, degrees, x = 0, y = 0) => map.translate(x, y).rotate(degrees).translate(-x, -y),
  skewX: (map, degrees) => map.skewX(degrees),
  skewY: (map, degrees) => map.skewY(degrees),
  matrix: (map, ...numbers) => map.multiply(new DOMMatrix(numbers)),
};

const rgbOf = (color) => parseInt(color.slice(1), 16);
const shareOf = (text) => parseFloat(text) / (text.endsWith('%') ? 100 : 1);

// What an element has once its own attributes are laid over its parent's. A group's opacity applies
// to each of its shapes, as on the desktop.
function inherit(parent, attributes) {
  const own = { ...parent, opacity: parent.opacity * (attributes.opacity ?? 1) };
  for (const name in attributes) {
    if (name in PLAIN_STYLE) own[name] = attributes[name];
  }
  for (const [, name, numbers] of attributes.transform?.matchAll(TRANSFORM) ?? []) {
    own.map = TRANSFORMS[name](own.map, ...numbersIn(numbers));
  }
  return own;
}

export function readSvg(source) {
  const drawing = { shapes: [], gradients: new Map() };
  const open = [{ ...PLAIN_STYLE, opacity: 1, map: new DOMMatrix() }];
  let stops = [];
  for (const [, closes, name, attributeText, empty] of source.matchAll(TAG)) {
    if (closes) open.pop();
    if (closes || !name) continue;
    const attributes = {};
    for (const [, key, , value] of attributeText.matchAll(ATTRIBUTE)) attributes[key] = value;
    const style = inherit(open.at(-1), attributes);
    if (!empty) open.push(style);

    const outline = outlineOf(name, attributes);
    if (outline) {
      drawing.shapes.push({ outline, path: new Path2D(outline), style });
    } else if (name === 'svg') {
      const [x, y, width, height] = numbersIn(
        attributes.viewBox ?? `0 0 ${attributes.width} ${attributes.height}`,
      );
      drawing.box = box(x, y, x + width, y + height);
    } else if (name.endsWith('Gradient')) {
      stops = [];
      drawing.gradients.set(`url(#${attributes.id})`, { ...attributes, name, stops });
    } else if (name === 'stop') {
      stops.push(attributes);
    }
  }
  return drawing;
}

// A gradient's coordinates are shares of the shape's bounds, so it is painted in those.
function fillWithGradient(context, shape, gradient, tint) {
  const { x1 = '0', y1 = '0', x2 = '1', y2 = '0', cx = '.5', cy = '.5', r = '.5' } = gradient;
  const stops = gradient.stops.map((stop) => [
    shareOf(stop.offset),
    rgbOf(stop['stop-color']),
    Number(stop['stop-opacity'] ?? 1),
  ]);
  const bounds = pathBounds(shape.outline);
  const shares = new DOMMatrix([widthOf(bounds), 0, 0, heightOf(bounds), bounds.left, bounds.top]);
  const radial = gradient.name === 'radialGradient';
  if (radial) {
    const toCanvas = context.getTransform().multiply(shares);
    const circle = { center: [cx, cy].map(shareOf), radius: shareOf(r) };
    const shading = { gradient, stops, tint, toCanvas, ...circle };
    if (fillFromDisc(context, shape.path, shape.style['fill-rule'], shading)) return;
  }
  const paint = radial
    ? context.createRadialGradient(...[cx, cy, '0', cx, cy, r].map(shareOf))
    : context.createLinearGradient(...[x1, y1, x2, y2].map(shareOf));
  addStops(paint, stops, tint);
  const path = new Path2D();
  path.addPath(shape.path, shares.inverse());
  context.save();
  context.setTransform(context.getTransform().multiply(shares));
  context.fillStyle = paint;
  context.fill(path, shape.style['fill-rule']);
  context.restore();
}

export function paintDrawing(context, { shapes, gradients }, tint) {
  const view = context.getTransform();
  const opacity = context.globalAlpha;
  context.miterLimit = 4;
  for (const shape of shapes) {
    const { path, style } = shape;
    context.setTransform(view.multiply(style.map));
    context.globalAlpha = opacity * style.opacity * style['fill-opacity'];
    if (gradients.has(style.fill)) {
      fillWithGradient(context, shape, gradients.get(style.fill), tint);
    } else if (style.fill !== 'none') {
      context.fillStyle = styleOf(rgbOf(style.fill), 1, tint);
      context.fill(path, style['fill-rule']);
    }
    if (style.stroke === 'none' || !(style['stroke-width'] > 0)) continue;
    context.globalAlpha = opacity * style.opacity * style['stroke-opacity'];
    context.strokeStyle = styleOf(rgbOf(style.stroke), 1, tint);
    context.lineWidth = style['stroke-width'];
    context.lineCap = style['stroke-linecap'];
    context.lineJoin = style['stroke-linejoin'];
    context.setLineDash(numbersIn(style['stroke-dasharray']));
    context.stroke(path);
  }
}
