// What a player sees in Chromium, frame by frame, as turning rays come and go under a late game:
// every frame shown is one whole frame of the game, and the picture never stops while it runs.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { drum, feverBegun, fevers, lateGame, strike } from './fever.js';
import { launchBrowser, sleep, until } from './phone.js';
import { SHOTS } from './pictures.js';
import { blackShares, readFrames, recordFrames } from './screencast.js';

const GRID = [30, 60];
// In cells of that grid, what stays put over the street's rays and under a popup's dimming: the
// buttons down both sides, and the menu row.
const STILL = {
  sides: [9, 12, 15, 18, 21, 24].flatMap((row) => [1, 2, 27, 28].map((column) => [column, row])),
  menu: [55, 57].flatMap((row) => Array.from({ length: 28 }, (_, column) => [column + 1, row])),
};
// While a fever lasts, a dark slab with its factor covers the flame at the end of the gauge: its
// corners, in cells of that grid, and the header's plain band beside it, which nothing covers.
const FACTOR = [27, 28].flatMap((column) => [5, 7].map((row) => [column, row]));
const BAND = [25, 5];
// Down the left of the Drovik panel's ribbon, which no text covers, and the ribbon's colour.
const RIBBON_ACROSS = 215;
const RIBBON = [0x2f, 0xa7, 0x9b];

let browser;
test.before(async () => (browser = await launchBrowser()));
test.after(() => browser.close());

// Whether a frame shows a fever's factor, by how much darker than the band beside it the slab is.
// A popup's dimming darkens both alike.
function showsFever({ cells }) {
  const lightness = (cell) => cells(...cell).reduce((sum, value) => sum + value, 0);
  const factor = FACTOR.reduce((sum, cell) => sum + lightness(cell), 0) / FACTOR.length;
  return factor < 0.9 * lightness(BAND);
}

// Waits until the newest of the frames `shown` so far does, or does not, show a fever. `place` is
// where the canvas is on the page, and `reader` a page that decodes frames. No fever here lasts
// much more than half a minute.
function untilFever(fever, { reader, place, shown }) {
  const what = `a fever ${fever ? 'shows' : 'ends'}`;
  return until(
    async () => {
      const [newest] = await readFrames(reader, shown.slice(-1), place, GRID, RIBBON_ACROSS);
      return newest && showsFever(newest) === fever;
    },
    what,
    60_000,
  );
}

// Taps the street until a fever begins, then `strikes` more times, which keep it up for longer
// however slowly they come, and waits for the picture to show it.
async function beginFever(tab, watch, strikes = 0) {
  const before = await fevers(tab);
  const stop = drum(tab);
  await feverBegun(tab, before);
  await stop();
  for (let struck = 0; struck < strikes; struck++) await strike(tab);
  await untilFever(true, watch);
}

const near = (a, b, tolerance) => a.every((value, i) => Math.abs(value - b[i]) <= tolerance);

// The frames, by number, in which most of the buttons down the sides, or most of the menu row,
// show neither what the frame before a run of at most three showed nor what the frame after it
// shows, nor anything between: they had vanished under the rays, or the rays had come over them.
function framesWithoutTheStill(read) {
  const TOLERANCE = 48;
  const odd = (cells, before, after) =>
    Object.values(STILL).some(
      (still) =>
        still.filter(([column, row]) => {
          const [early, late] = [before(column, row), after(column, row)];
          const low = early.map((value, i) => Math.min(value, late[i]) - TOLERANCE);
          const high = early.map((value, i) => Math.max(value, late[i]) + TOLERANCE);
          return cells(column, row).some((value, i) => value < low[i] || value > high[i]);
        }).length >
        still.length / 2,
    );
  const found = new Set();
  for (let first = 1; first < read.length - 1; first++) {
    for (let end = first + 1; end <= Math.min(first + 3, read.length - 1); end++) {
      const [before, after] = [read[first - 1].cells, read[end].cells];
      if (read.slice(first, end).every(({ cells }) => odd(cells, before, after))) {
        for (let at = first; at < end; at++) found.add(at);
      }
    }
  }
  return [...found].sort((a, b) => a - b);
}

// Leaves the frames at `numbers`, with one on either side, in SHOTS under `name`.
function keepFrames(frames, numbers, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  for (const at of new Set(numbers.flatMap((number) => [number - 1, number, number + 1]))) {
    const file = `${SHOTS}/${name}-${String(at).padStart(4, '0')}.jpg`;
    if (frames[at]) fs.writeFileSync(file, Buffer.from(frames[at].jpeg, 'base64'));
  }
}

// The number of the picture's pixels down the ribbon's line that have the ribbon's colour.
const ribbonPixels = ({ column }) => column.filter((pixel) => near(pixel, RIBBON, 24)).length;

// A page to decode frames with, and where the canvas lies on the page at its size now.
async function readingPlace(tab) {
  const place = { canvas: tab.canvas, pageWidth: await tab.evaluate(() => innerWidth) };
  return { reader: await browser.newPage(), place };
}

test('every frame shown is whole as rays come and go, in a fever and over it', async (context) => {
  const { desktop, tab } = await lateGame(browser, context);
  const drovik = await desktop.find('OnClickMainMenuBtn:m_Drovik');
  const { reader, place } = await readingPlace(tab);
  const seen = [];
  const frames = await recordFrames(tab, async (shown) => {
    const watch = { reader, place, shown };
    // A fever begins, and ends.
    await beginFever(tab, watch);
    await untilFever(false, watch);
    await sleep(1000);
    // The Drovik panel has rays under its portrait, and it moves as it opens.
    await tab.tap(drovik);
    await sleep(1500);
    seen.push({ panelOpen: Date.now() });
    await tab.page.evaluate(() => history.back());
    await sleep(1500);
    // The same, opened and closed in a fever, which outlasts the panel and then ends.
    await beginFever(tab, watch, 20);
    await tab.tap(drovik);
    await sleep(1500);
    await tab.page.evaluate(() => history.back());
    await untilFever(true, watch);
    await untilFever(false, watch);
    await sleep(1000);
  });
  const read = await readFrames(reader, frames, place, GRID, RIBBON_ACROSS);
  const lacking = framesWithoutTheStill(read);
  keepFrames(frames, lacking, 'lacking');
  assert.deepEqual(lacking, []);

  // While the panel opens, its ribbon is drawn once: never more of it than when it is open.
  const open = frames.findLastIndex(({ time }) => time * 1000 <= seen[0].panelOpen);
  const ribbon = ribbonPixels(read[open]);
  assert.ok(ribbon > 5, 'the ribbon is found');
  const doubled = read
    .map((frame, at) => [at, ribbonPixels(frame)])
    .filter(([, pixels]) => pixels > ribbon * 1.25);
  keepFrames(frames, [open, ...doubled.map(([at]) => at)], 'doubled');
  assert.deepEqual(doubled, []);
});

test('the picture stays whole while the page changes size, in a fever', async (context) => {
  const { tab } = await lateGame(browser, context);
  // The last is the size that the page starts at.
  const SIZES = [
    [430, 900],
    [360, 700],
    [500, 800],
    [320, 568],
    [412, 915],
    [390, 844],
  ];
  const { reader, place } = await readingPlace(tab);
  // The share of black in each frame: a canvas that has just changed size is empty, and black,
  // until it is painted.
  const shares = [];
  const frames = await recordFrames(tab, async (shown) => {
    const watch = { reader, place, shown };
    await beginFever(tab, watch);
    for (let round = 0; round < 3; round++) {
      for (const [width, height] of SIZES) {
        const first = shown.length;
        await tab.page.setViewportSize({ width, height });
        // The painter has answered the size once a frame at that size has its picture.
        await until(async () => {
          shares.push(...(await blackShares(reader, shown.slice(shares.length))));
          const painted = (share, at) =>
            share <= 0.1 && `${shown[at].size}` === `${width},${height}`;
          return shares.slice(first).some((share, at) => painted(share, first + at));
        }, `the page is painted at ${width} x ${height}`);
        // Fingers keep the fever up, on the canvas where it now lies.
        await tab.started();
        await strike(tab);
      }
    }
    await untilFever(true, watch);
  });
  shares.push(...(await blackShares(reader, frames.slice(shares.length))));
  const empty = shares.map((share, at) => [at, share]).filter(([, share]) => share > 0.1);
  keepFrames(
    frames,
    empty.map(([at]) => at),
    'resized',
  );
  assert.deepEqual(empty, []);
});

test('the picture goes on after a popup over the rays of a side game', async (context) => {
  const { desktop, tab } = await lateGame(browser, context);
  // The remodelling lies at the menu's end, where the driver goes by itself.
  for (let stroke = 0; stroke < 3; stroke++) await tab.drag([560, 60], [40, 60]);
  await desktop.ask('tap OnClickMainMenuBtn:m_Revival');
  await desktop.ask('back');
  for (const name of ['OnClickMainMenuBtn:m_Remodeling', 'Step0/OnButtonClick']) {
    await desktop.tapWith(tab, name);
  }
  await desktop.tapWith(tab, 'OnClickBrickBoostSkill');
  await sleep(4000);
  await tab.page.evaluate(() => history.back());
  await sleep(1000);
  // The gold of a late game changes every second on the screen, and a screencast shows only what
  // changed, so a picture that stopped shows one frame.
  const frames = await recordFrames(tab, () => sleep(4000));
  const times = frames.map(({ time }) => time);
  assert.ok(times.at(-1) - times[0] > 3, `frames were shown for ${times.at(-1) - times[0]} s`);
});
