import fs from 'node:fs';
import { ROOT, until } from './phone.js';

export const SHOTS = `${ROOT}/build/web-shots`;
const CANVAS = { width: 600, height: 1024 };
// What the revival draws after its turning rays goes on a canvas of its own. The rays' angle
// differs between two games, so only the lines and the button under its picture are compared.
export const REVIVAL_BELOW_RAYS = [60, 154, 480, 230];
// Figures breathe and blink at other moments in the two games.
const MOST_DIFFERENCE = 0.03;

// Each is some eight of the game's units square.
const WHOLE_GRID = [75, 128];

// The share of two PNG pictures that clearly differs. Each is { png, place }, where the optional
// place is the part to compare. They are compared as the mean colours of the cells of a grid of
// [columns, rows], which forgives how edges were smoothed. The browser's `tab` lends its decoder.
export function shareThatDiffers(tab, pictures, grid = WHOLE_GRID) {
  const compare = async ({ encoded, grid: [COLUMNS, ROWS] }) => {
    const [CELL, TOLERANCE] = [8, 32];
    const readCells = async ({ text, place }) => {
      const bitmap = await createImageBitmap(
        await (await fetch(`data:image/png;base64,${text}`)).blob(),
      );
      const { x = 0, y = 0, width, height } = place ?? bitmap;
      const context = new OffscreenCanvas(COLUMNS * CELL, ROWS * CELL).getContext('2d');
      context.drawImage(bitmap, x, y, width, height, 0, 0, COLUMNS * CELL, ROWS * CELL);
      return Array.from({ length: COLUMNS * ROWS }, (_, cell) => {
        const left = (cell % COLUMNS) * CELL;
        const { data } = context.getImageData(left, Math.floor(cell / COLUMNS) * CELL, CELL, CELL);
        const mean = [0, 0, 0, 0];
        data.forEach((value, at) => (mean[at % 4] += value / CELL ** 2));
        return mean;
      });
    };
    const [a, b] = await Promise.all(encoded.map(readCells));
    const differs = (mean, cell) =>
      mean.some((value, i) => Math.abs(value - b[cell][i]) > TOLERANCE);
    return a.filter(differs).length / a.length;
  };
  const encoded = pictures.map(({ png, place }) => ({ text: png.toString('base64'), place }));
  return tab.evaluate(compare, { encoded, grid });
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
    const share = await shareThatDiffers(tab, [partOf(seen, box), partOf(expected, box)], grid);
    return share < MOST_DIFFERENCE;
  }, `${name} looks as on the desktop in ${tab.engine}`);
}
