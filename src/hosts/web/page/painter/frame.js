// Reads the records of a frame, as frame_encoding.h lays them out, and turns y downwards.

import { box, CANVAS_HEIGHT, CANVAS_WIDTH, mapped, rounded } from './boxes.js';

export const Kind = { RoundRect: 0, Sprite: 1, Glyphs: 2 };
const HEADER = 16;
const PER_GLYPH = 7;

export const keyAt = (frame, at) => frame[at] * 2 ** 24 + frame[at + 1];

const boxAt = (frame, at) => box(frame[at], -frame[at + 3], frame[at + 2], -frame[at + 1]);
const colorAt = (frame, at) => ({ rgb: frame[at], alpha: frame[at + 1] });

function glyphsAt(frame, start, end) {
  const glyphs = [];
  for (let at = start; at < end; at += PER_GLYPH) {
    glyphs.push({
      character: String.fromCodePoint(frame[at]),
      x: frame[at + 1],
      y: -frame[at + 2],
      size: frame[at + 3],
      color: colorAt(frame, at + 4),
      bold: frame[at + 6] !== 0,
    });
  }
  return glyphs;
}

// The command whose record starts at `at`. Its `map` and `clip` are in pixels of a canvas of `size`.
export function readCommand(frame, at, size) {
  const across = size.width / CANVAS_WIDTH;
  const down = size.height / CANVAS_HEIGHT;
  const [kind, a, b, c, d, tx, ty] = frame.subarray(at + 3, at + 10);
  const command = {
    kind,
    map: [a * across, -b * down, -c * across, d * down, tx * across, size.height - ty * down],
    clip: rounded(mapped([across, 0, 0, down, 0, size.height], boxAt(frame, at + 10))),
    color: colorAt(frame, at + 14),
  };
  const body = at + HEADER;
  if (kind === Kind.Glyphs) {
    command.run = {
      key: keyAt(frame, body),
      outlineWidth: frame[body + 2],
      outlineColor: colorAt(frame, body + 3),
      glyphs: glyphsAt(frame, body + 5, at + frame[at]),
    };
    return command;
  }
  command.rect = boxAt(frame, body);
  if (kind === Kind.RoundRect) {
    command.radius = frame[body + 4];
  } else {
    command.sprite = frame[body + 4];
    const [left, bottom, right, top] = frame.subarray(body + 5, body + 9);
    command.source = box(left, 1 - top, right, 1 - bottom);
  }
  return command;
}
