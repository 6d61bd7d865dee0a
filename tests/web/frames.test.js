// What a player sees in Chromium, frame by frame, as turning rays come and go under a late game:
// every frame shown is one whole frame of the game, and the picture never stops while it runs.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { Desktop } from './desktop.js';
import { launchBrowser, newPhone, sleep } from './phone.js';
import { SHOTS } from './pictures.js';
import { asItems, LATE_GAME } from './saves.js';
import { blackShares, readFrames, recordFrames } from './screencast.js';

const STREET = [300, 450];
const FINGERS = [STREET, [200, 500], [400, 400], [250, 600], [350, 350]];
const NOTICE = 'StartNotice/Card/OnClickClose';
const GRID = [30, 60];
// In cells of that grid, what stays put over the street's rays and under a popup's dimming: the
// buttons down both sides, and the menu row.
const STILL = {
  sides: [9, 12, 15, 18, 21, 24].flatMap((row) => [1, 2, 27, 28].map((column) => [column, row])),
  menu: [55, 57].flatMap((row) => Array.from({ length: 28 }, (_, column) => [column + 1, row])),
};
// Down the left of the Drovik panel's ribbon, which no text covers, and the ribbon's colour.
const RIBBON_ACROSS = 215;
const RIBBON = [0x2f, 0xa7, 0x9b];

let browser;
test.before(async () => (browser = await launchBrowser()));
test.after(() => browser.close());

async function lateGame(context) {
  const phone = await newPhone(browser, { items: asItems(LATE_GAME) });
  context.after(() => phone.close());
  const desktop = new Desktop(LATE_GAME);
  context.after(() => desktop.close());
  const tab = await phone.open();
  await desktop.clearStreetWith(tab);
  await desktop.waitFor(tab, NOTICE);
  await desktop.tapWith(tab, NOTICE);
  return { phone, desktop, tab };
}

// Taps the street with every finger, which soon begins a fever.
async function drum(tab, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(60)) {
    await tab.touch('touchStart', FINGERS);
    await tab.touch('touchEnd', []);
  }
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

test('every frame shown is whole as rays come and go, in a fever and over it', async (context) => {
  const { desktop, tab } = await lateGame(context);
  const drovik = await desktop.find('OnClickMainMenuBtn:m_Drovik');
  const seen = [];
  const frames = await recordFrames(tab, async () => {
    // A fever begins, and ends.
    await drum(tab, 3);
    await sleep(10_000);
    // The Drovik panel has rays under its portrait, and it moves as it opens.
    await tab.tap(drovik);
    await sleep(1500);
    seen.push({ panelOpen: Date.now() });
    await tab.page.evaluate(() => history.back());
    await sleep(1500);
    // The same, opened and closed in a fever, which then ends.
    await drum(tab, 3);
    await tab.tap(drovik);
    await sleep(1500);
    await tab.page.evaluate(() => history.back());
    await sleep(8000);
  });
  const reader = await browser.newPage();
  const place = { canvas: tab.canvas, pageWidth: await tab.evaluate(() => innerWidth) };
  const read = await readFrames(reader, frames, place, GRID, RIBBON_ACROSS);
  assert.ok(read.length > 800, `only ${read.length} frames were shown`);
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
  const { tab } = await lateGame(context);
  const SIZES = [
    [430, 900],
    [360, 700],
    [500, 800],
    [320, 568],
    [412, 915],
    [390, 844],
  ];
  const frames = await recordFrames(tab, async () => {
    await drum(tab, 3);
    for (let round = 0; round < 3; round++) {
      for (const [width, height] of SIZES) {
        await tab.page.setViewportSize({ width, height });
        await sleep(300);
      }
    }
  });
  const reader = await browser.newPage();
  const shares = await blackShares(reader, frames);
  // A canvas that has just changed size is empty, and black, until it is painted.
  const empty = shares.map((share, at) => [at, share]).filter(([, share]) => share > 0.1);
  keepFrames(
    frames,
    empty.map(([at]) => at),
    'resized',
  );
  assert.ok(frames.length > 100, `only ${frames.length} frames were shown`);
  assert.deepEqual(empty, []);
});

test('the picture goes on after a popup over the rays of a side game', async (context) => {
  const { desktop, tab } = await lateGame(context);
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
  // The gold of a late game changes every second on the screen.
  const frames = await recordFrames(tab, () => sleep(4000));
  const times = frames.map(({ time }) => time);
  assert.ok(frames.length > 4, `${frames.length} frames were shown in 4 s`);
  assert.ok(times.at(-1) - times[0] > 3, `frames were shown for ${times.at(-1) - times[0]} s`);
});
