// The picture cannot die while the game runs: a painter that stops or throws is replaced, and one
// that keeps failing gives way to the offer to restart, behind which the game stops. In Chromium.

import assert from 'node:assert/strict';
import test from 'node:test';
import { FAILURES, watchPainters } from './failing_painter.js';
import { lateGame, longestWait } from './fever.js';
import { launchBrowser, newPhone, sleep, until } from './phone.js';
import { readFrames, recordFrames } from './screencast.js';

const WATCH_MS = 6000;
// Or, on a busy machine, twice as long as the page took to its first picture.
const STILL_AT_MOST_MS = 2000;
const GRID = [10, 20];
// The page around the canvas, which shows through a canvas that has no picture yet.
const PAGE = [0x1d, 0x16, 0x26];

let browser;
test.before(async () => (browser = await launchBrowser()));
test.after(() => browser.close());

// Waits until the newest painter is ready: one that is still starting would take a newer frame
// before it read the failing one.
const painting = (tab) =>
  until(() => tab.evaluate(() => window.painters.at(-1)?.ready), 'the painter is ready');

const offersRestart = (tab) => tab.evaluate(() => !document.querySelector('#restart').hidden);

// The frames, by number, of which most of the canvas shows the page behind it.
async function emptyFrames(tab, frames) {
  const reader = await browser.newPage();
  const place = { canvas: tab.canvas, pageWidth: await tab.evaluate(() => innerWidth) };
  const read = await readFrames(reader, frames, place, GRID, 0);
  await reader.close();
  const [columns, rows] = GRID;
  const isPage = (colour) => colour.every((value, i) => Math.abs(value - PAGE[i]) < 12);
  const pageCells = ({ cells }) => {
    let count = 0;
    for (let row = 0; row < rows; row++) {
      for (let column = 0; column < columns; column++) count += isPage(cells(column, row));
    }
    return count;
  };
  return read.flatMap((frame, number) => (pageCells(frame) > (columns * rows) / 2 ? [number] : []));
}

const startWatched = (context) =>
  lateGame(browser, context, ({ context: pages }) => pages.addInitScript(watchPainters));

test('a painter that stops or throws is replaced, and the picture moves again', async (context) => {
  const { phone, tab } = await startWatched(context);
  for (const [how, fail] of Object.entries(FAILURES)) {
    await painting(tab);
    let failed = 0;
    const frames = await recordFrames(tab, async () => {
      await tab.evaluate(fail);
      failed = Date.now();
      await sleep(WATCH_MS);
    });
    const still = longestWait(frames, failed, failed + WATCH_MS);
    const allowed = Math.max(STILL_AT_MOST_MS, 2 * tab.marks.painted);
    assert.ok(still < allowed, `once the painter ${how}, nothing moved for ${still} ms`);
    assert.equal(await offersRestart(tab), false, `the painter ${how}`);
    assert.deepEqual(await emptyFrames(tab, frames), [], `the painter ${how}`);
  }
  assert.equal(await tab.evaluate(() => window.painters.length), 1 + Object.keys(FAILURES).length);
  assert.deepEqual(phone.complaints, []);
});

test('a painter that keeps throwing gives way to the offer to restart, and the game stops', async (context) => {
  const { tab } = await startWatched(context);
  for (let failures = 1; !(await offersRestart(tab)); failures++) {
    assert.ok(failures <= 5, 'the painters were replaced over and over');
    await painting(tab);
    const painters = await tab.evaluate(() => window.painters.length);
    await tab.evaluate(FAILURES.throws);
    await until(
      async () =>
        (await offersRestart(tab)) ||
        (await tab.evaluate((count) => window.painters.length > count, painters)),
      'a new painter or the offer to restart',
    );
  }
  const sent = () => tab.evaluate(() => window.painters.reduce((sum, { sent }) => sum + sent, 0));
  const before = await sent();
  await sleep(1000);
  assert.equal(await sent(), before, 'frames were sent behind the offer to restart');
  assert.equal(await tab.evaluate(() => window.sound.state), 'suspended');
});

// Before the page starts: its first painter is told of a language before it has a canvas.
function failFirstPainter() {
  const Painter = window.Worker;
  window.Worker = class extends Painter {
    constructor(...options) {
      super(...options);
      window.Worker = Painter;
      this.postMessage({ language: 'en' });
    }
  };
}

test('a first painter that throws before its first picture does not hold the start', async (context) => {
  const phone = await newPhone(browser);
  context.after(() => phone.close());
  await phone.context.addInitScript(failFirstPainter);
  // It waits for the first picture.
  const tab = await phone.open();
  assert.equal(await tab.evaluate(() => document.querySelector('#cover')), null);
  assert.equal(await offersRestart(tab), false);
});
