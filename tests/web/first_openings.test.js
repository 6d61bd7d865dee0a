// What a player sees in Chromium when a screen with art of its own opens for the first time, just
// after a start: frame by frame, the screen shows with its art, or not yet, but never without it.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { lateGame } from './fever.js';
import { launchBrowser, sleep } from './phone.js';
import { expectAlike, SHOTS } from './pictures.js';
import { LATE_GAME } from './saves.js';
import { readFrames, recordFrames } from './screencast.js';

const GRID = [30, 60];
const CANVAS = { width: 600, height: 1024 };
// What shows where a picture has yet to come: a card's paper, or nothing at all.
const PAPER = [0xff, 0xf6, 0xe3];
const NOTHING = [0x1d, 0x16, 0x26];
const AT_LEVEL_599 = [
  ...LATE_GAME.filter(([, key]) => key !== 'ceocount'),
  ['plain', 'ceocount', 'int', 599],
];

// Each screen, the controls that open it, and where its art lies when it is open, as [left,
// bottom, width, height] of the game's canvas: inside it at every moment of its opening.
const OPENINGS = [
  {
    name: "the golden tower's lobby, and its comic",
    atMenuEnd: true,
    controls: ['OnClickMainMenuBtn:m_Dungeon'],
    art: [150, 550, 300, 200],
    hole: PAPER,
  },
  {
    name: "the remodelling panel's banner",
    atMenuEnd: true,
    controls: ['OnClickMainMenuBtn:m_Remodeling'],
    art: [40, 560, 200, 140],
    hole: NOTHING,
  },
  {
    name: "the scene of level 600's story, over the Drovik panel",
    rows: AT_LEVEL_599,
    controls: ['OnClickMainMenuBtn:m_Drovik', 'PurchasedUpgrad'],
    art: [150, 500, 300, 250],
    hole: PAPER,
  },
];
// The art that is not needed at the start.
const LATER_ART = /\/art\/(?!street\.)[^/]*$/;

let browser;
test.before(async () => (browser = await launchBrowser()));
test.after(() => browser.close());

// A late game on a phone that has never seen the site. `onLaterArt` answers its requests for the
// art that is not needed at the start.
function openLateGame(context, rows, { onLaterArt } = {}) {
  const prepare = (phone) => onLaterArt && phone.context.route(LATER_ART, onLaterArt);
  // What the offline copy fetched would not wait for the network.
  const serviceWorkers = onLaterArt ? 'block' : 'allow';
  return lateGame(browser, context, prepare, { rows, serviceWorkers });
}

// The menu is scrolled to its end, where the driver goes by itself to reach the last button.
async function scrollMenuToEnd(tab, desktop) {
  for (let stroke = 0; stroke < 3; stroke++) await tab.drag([560, 60], [40, 60]);
  await desktop.ask('tap OnClickMainMenuBtn:m_Revival');
  await desktop.ask('back');
}

const near = (a, b) => a.every((value, i) => Math.abs(value - b[i]) <= 24);

// The cells of GRID, as [column, row] from the top left, whose middles lie in `box` of the canvas.
function cellsIn([left, bottom, width, height]) {
  const [columns, rows] = GRID;
  return Array.from({ length: columns * rows }, (_, at) => [
    at % columns,
    Math.floor(at / columns),
  ]).filter(([column, row]) => {
    const across = ((column + 0.5) / columns) * CANVAS.width;
    const up = (1 - (row + 0.5) / rows) * CANVAS.height;
    return across > left && across < left + width && up > bottom && up < bottom + height;
  });
}

// The frames, by number, in which most of `art` shows the `hole` that a missing picture leaves.
async function framesWithHoles(tab, frames, { art, hole }) {
  const reader = await browser.newPage();
  const place = { canvas: tab.canvas, pageWidth: await tab.evaluate(() => innerWidth) };
  const read = await readFrames(reader, frames, place, GRID, 0);
  await reader.close();
  const cells = cellsIn(art);
  return read.flatMap((frame, at) => {
    const holes = cells.filter(([column, row]) => near(frame.cells(column, row), hole));
    return holes.length > cells.length / 2 ? [at] : [];
  });
}

function keepFrames(frames, numbers, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  for (const at of numbers) {
    const file = `${SHOTS}/${name}-${String(at).padStart(4, '0')}.jpg`;
    fs.writeFileSync(file, Buffer.from(frames[at].jpeg, 'base64'));
  }
}

// Opens the screen in both, and gives the frames shown from just before until it has come to rest
// for `seconds`, and the time at which the browser was tapped to open it, which `onTapped` is told.
async function open(tab, desktop, opening, { seconds = 1.5, onTapped = () => {} } = {}) {
  if (opening.atMenuEnd) await scrollMenuToEnd(tab, desktop);
  let tapped;
  const frames = await recordFrames(tab, async () => {
    await sleep(300);
    for (const name of opening.controls.slice(0, -1)) await desktop.tapWith(tab, name);
    const place = await desktop.find(opening.controls.at(-1));
    await desktop.ask(`tap ${place.join(' ')}`);
    tapped = Date.now();
    onTapped(tapped);
    await tab.tap(place);
    await sleep(seconds * 1000);
  });
  return { frames, tapped };
}

async function expectWhole(tab, desktop, frames, opening, name) {
  const holes = await framesWithHoles(tab, frames, opening);
  keepFrames(frames, holes, name);
  assert.deepEqual(holes, [], `frames without their art, of ${frames.length}`);
  await expectAlike(tab, desktop, name, opening.art);
}

for (const [at, opening] of OPENINGS.entries()) {
  test(`${opening.name} shows with its art on its first opening`, async (context) => {
    const { desktop, tab } = await openLateGame(context, opening.rows ?? LATE_GAME);
    const { frames } = await open(tab, desktop, opening);
    await expectWhole(tab, desktop, frames, opening, `first-opening-${at}`);
  });
}

test('a screen waits for art that is still coming when it opens', async (context) => {
  const opening = OPENINGS[0];
  let onTapped;
  const tapped = new Promise((resolve) => (onTapped = resolve));
  const { desktop, tab } = await openLateGame(context, LATE_GAME, {
    // A slow network: the art comes a third of a second after the screen has opened.
    onLaterArt: async (route) => {
      await sleep((await tapped) + 300 - Date.now());
      await route.continue();
    },
  });
  const { frames } = await open(tab, desktop, opening, { onTapped });
  await expectWhole(tab, desktop, frames, opening, 'slow-opening');
});

test('a screen whose art cannot be had opens without it, soon', async (context) => {
  const opening = OPENINGS[0];
  const { desktop, tab } = await openLateGame(context, LATE_GAME, {
    onLaterArt: (route) => route.abort(),
  });
  const { frames, tapped } = await open(tab, desktop, opening, { seconds: 4 });
  const holes = await framesWithHoles(tab, frames, opening);
  assert.ok(holes.length > 0, 'the screen opened');
  const waited = frames[holes[0]].time * 1000 - tapped;
  assert.ok(waited < 3000, `the screen opened ${waited} ms after the tap`);
});
