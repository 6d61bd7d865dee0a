import { EM, setFont } from '../fonts.js';
import { box, grown, union } from './boxes.js';
import { styleOf } from './colors.js';

const BOLD_GROWTH = 0.025; // in ems
const SHAPES_PER_GLYPH = 2;

// Room for the widest and tallest glyph of any script that the game uses.
const cellOf = ({ x, y, size }) => box(x - size * 0.15, y - size, x + size * 1.15, y + size * 0.3);

function paintGlyph(context, glyph, color, outlineWidth) {
  const scale = glyph.size / EM;
  const thickness = (2 * outlineWidth) / scale + (glyph.bold ? BOLD_GROWTH * EM : 0);
  context.save();
  context.transform(scale, 0, 0, scale, glyph.x, glyph.y);
  context.fillStyle = context.strokeStyle = styleOf(color.rgb, color.alpha);
  if (thickness > 0) {
    context.lineWidth = thickness;
    context.strokeText(glyph.character, 0, 0);
  }
  context.fillText(glyph.character, 0, 0);
  context.restore();
}

// A run of glyphs as one picture. All outlines lie under all fills.
export function textPicture({ key, glyphs, outlineWidth, outlineColor }, language) {
  return {
    key: `${language} ${key}`,
    box: grown(glyphs.map(cellOf).reduce(union), outlineWidth),
    shapeCount: glyphs.length * SHAPES_PER_GLYPH,
    paint(context) {
      setFont(context, language);
      context.lineJoin = 'round';
      if (outlineWidth > 0) {
        for (const glyph of glyphs) paintGlyph(context, glyph, outlineColor, outlineWidth);
      }
      for (const glyph of glyphs) paintGlyph(context, glyph, glyph.color, 0);
    },
  };
}
