// In WebKit's port as it ships, where the painter runs on the page's own thread: a painter that
// throws is started again, and a canvas that lost its context is painted whole.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Desktop } from './desktop.js';
import { sleep } from './phone.js';
import { asItems, withGold } from './saves.js';
import { launchWebKit, newPhone } from './webkit.js';

const WATCH_MS = 4000;
const STILL_AT_MOST_MS = 2000;
const GRID = [10, 20];

let webkit;
before(async () => (webkit = await launchWebKit()));
after(() => webkit.close());

async function street(context) {
  const rows = withGold(20_000);
  const phone = await newPhone(webkit, { items: asItems(rows) });
  context.after(() => phone.close());
  const desktop = new Desktop(rows);
  context.after(() => desktop.close());
  const tab = await phone.open();
  await desktop.clearStreetWith(tab);
  await tab.evaluate(readCells, GRID);
  return { phone, tab };
}

// Lets the page read the colours of a grid of cells over its canvas, as [r, g, b] from the top left.
function readCells([columns, rows]) {
  const grid = new OffscreenCanvas(columns, rows).getContext('2d', { willReadFrequently: true });
  window.cells = () => {
    grid.drawImage(document.querySelector('canvas'), 0, 0, columns, rows);
    const { data } = grid.getImageData(0, 0, columns, rows);
    return Array.from({ length: columns * rows }, (_, i) => [...data.subarray(i * 4, i * 4 + 3)]);
  };
}

// The longest time in `milliseconds` in which the page's canvas did not change.
const longestStill = (tab, milliseconds) =>
  tab.evaluate(async (watch) => {
    const end = performance.now() + watch;
    let [last, since, longest] = ['', performance.now(), 0];
    while (performance.now() < end) {
      const now = `${window.cells()}`;
      if (now !== last) [last, since] = [now, performance.now()];
      longest = Math.max(longest, performance.now() - since);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return longest;
  }, milliseconds);

// A painter on the page's thread cannot stop while the page runs. It is made to throw by a call of
// the page's canvas that fails once.
function throwOnce() {
  const { save } = CanvasRenderingContext2D.prototype;
  CanvasRenderingContext2D.prototype.save = function () {
    CanvasRenderingContext2D.prototype.save = save;
    window.threw = true;
    throw new Error('the canvas failed');
  };
}

test('a painter that throws is started again, and the picture moves again', async (context) => {
  const { phone, tab } = await street(context);
  await sleep(1000);
  await tab.evaluate(throwOnce);
  const still = await longestStill(tab, WATCH_MS);
  assert.ok(await tab.evaluate(() => window.threw), 'the painter threw');
  assert.ok(still < STILL_AT_MOST_MS, `once the painter threw, nothing moved for ${still} ms`);
  assert.deepEqual(await phone.complaints(), []);
});

test('a canvas emptied by a lost context is painted whole again', async (context) => {
  const { phone, tab } = await street(context);
  const black = await tab.evaluate(async () => {
    const canvas = document.querySelector('canvas');
    // As a context lost and given back leaves it: a new size, even the same, empties a canvas.
    canvas.dispatchEvent(new Event('contextlost'));
    canvas.width = canvas.width;
    canvas.dispatchEvent(new Event('contextrestored'));
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return window.cells().filter(([r, g, b]) => r + g + b < 20).length;
  });
  assert.equal(black, 0, 'cells of the canvas were left empty');
  assert.deepEqual(await phone.complaints(), []);
});
