import fs from 'node:fs';
import { PNG } from 'pngjs';
import { ROOT, until } from './phone.js';

export const SHOTS = `${ROOT}/build/web-shots`;
const CANVAS = { width: 600, height: 1024 };
// What the revival draws over its turning rays. The rays' angle differs between two games, so only
// the lines and the button under its picture are compared.
export const REVIVAL_BELOW_RAYS = [60, 154, 480, 230];
// Figures breathe and blink at other moments in the two games.
const MOST_DIFFERENCE = 0.03;

// Each is some eight of the game's units square.
const WHOLE_GRID = [75, 128];

// The mean colour [r, g, b, a] of each cell of a grid of [columns, rows] over `place` of a PNG
// picture, or over all of it, row by row from the top. A pixel counts in the cell of its middle.
function cellsOf({ png, place }, [columns, rows]) {
  const { width, height, data } = PNG.sync.read(png);
  const { x = 0, y = 0, width: across = width, height: down = height } = place ?? {};
  const cells = Array.from({ length: columns * rows }, () => [0, 0, 0, 0, 0]);
  for (let top = Math.max(Math.floor(y), 0); top < Math.min(Math.ceil(y + down), height); top++) {
    const row = Math.floor(((top + 0.5 - y) / down) * rows);
    if (row < 0 || row >= rows) continue;
    for (
      let left = Math.max(Math.floor(x), 0);
      left < Math.min(Math.ceil(x + across), width);
      left++
    ) {
      const column = Math.floor(((left + 0.5 - x) / across) * columns);
      if (column < 0 || column >= columns) continue;
      const cell = cells[row * columns + column];
      for (let i = 0; i < 4; i++) cell[i] += data[(top * width + left) * 4 + i];
      cell[4]++;
    }
  }
  return cells.map(([r, g, b, a, count]) => [r, g, b, a].map((sum) => sum / Math.max(count, 1)));
}

// The share of two PNG pictures that clearly differs. Each is { png, place }, where the optional
// place is the part to compare. They are compared as the mean colours of the cells of a grid of
// [columns, rows], which forgives how edges were smoothed. Decoding them here rather than in the
// browser leaves the page under test alone: in WebKit's port, pictures decoded in the page stall
// its display for seconds at a time.
export function shareThatDiffers(pictures, grid = WHOLE_GRID) {
  const TOLERANCE = 32;
  const [a, b] = pictures.map((picture) => cellsOf(picture, grid));
  const differs = (mean, cell) => mean.some((value, i) => Math.abs(value - b[cell][i]) > TOLERANCE);
  return a.filter(differs).length / a.length;
}

// The part of a picture that shows `box` of the game's canvas: [left, bottom, width, height].
// A picture with no place is the canvas alone, as the desktop's are.
function partOf({ png, place = { x: 0, y: 0, ...CANVAS } }, [left, bottom, width, height]) {
  const [across, down] = [place.width / CANVAS.width, place.height / CANVAS.height];
  const top = CANVAS.height - bottom - height;
  const [x, y] = [place.x + left * across, place.y + top * down];
  return { png, place: { x, y, width: width * across, height: height * down } };
}

// Waits until `tab`, in Chromium or WebKit, looks as the desktop does, in `box` of the canvas.
// Both pictures are left in SHOTS, under `name`.
export async function expectAlike(tab, desktop, name, box = [0, 0, CANVAS.width, CANVAS.height]) {
  fs.mkdirSync(SHOTS, { recursive: true });
  await desktop.ask('wait 5'); // for passing messages to go
  const expected = { png: await desktop.screenshot() };
  fs.writeFileSync(`${SHOTS}/${name}-desktop.png`, expected.png);
  await until(async () => {
    const seen = await tab.screenshot(`${SHOTS}/${name}-${tab.engine}.png`);
    const grid = [box[2], box[3]].map((side) => Math.round((side / CANVAS.width) * WHOLE_GRID[0]));
    const share = shareThatDiffers([partOf(seen, box), partOf(expected, box)], grid);
    return share < MOST_DIFFERENCE;
  }, `${name} looks as on the desktop in ${tab.engine}`);
}
