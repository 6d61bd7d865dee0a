// The picture follows the page's size at once, as a window dragged by its corner or a phone turned
// changes it many times a second, in Chromium.

import assert from 'node:assert/strict';
import test from 'node:test';
import { drum, feverBegun, fevers, lateGame, longestWait } from './fever.js';
import { launchBrowser, sleep } from './phone.js';
import { recordFrames } from './screencast.js';

// A corner dragged out and back, then the phone turned and turned back.
const BURST = [
  ...Array.from({ length: 9 }, (_, i) => [380 + i * 15, 760 + i * 20]),
  ...Array.from({ length: 9 }, (_, i) => [500 - i * 15, 920 - i * 25]),
  [839, 412],
  [412, 839],
];
const APART_MS = 60;
const WATCH_MS = 3000;
// What a player would call at once. On a busy machine, where frames are late now and then anyway,
// the bound grows with the longest wait in the fever before the burst.
const AT_ONCE_MS = 100;
const LATE_ANYWAY = 5;

let browser;
test.before(async () => (browser = await launchBrowser()));
test.after(() => browser.close());

// Notes in the page, at each display refresh, when the canvas's size in pixels or the size that the
// page gives it changes, with the time in milliseconds since 1970.
function noteSizes() {
  window.sizes = [];
  const note = () => {
    const canvas = document.querySelector('canvas');
    const given = ['width', 'height'].map((side) =>
      Math.round(parseFloat(canvas.style[side]) * devicePixelRatio),
    );
    const size = [canvas.width, canvas.height, ...given];
    if (`${window.sizes.at(-1)?.size}` !== `${size}`) {
      window.sizes.push({ time: performance.timeOrigin + performance.now(), size });
    }
    requestAnimationFrame(note);
  };
  note();
}

test('a burst of page sizes in a fever is followed at once, and the last is kept', async (context) => {
  const { tab } = await lateGame(browser, context);
  await tab.evaluate(noteSizes);
  const feversBefore = await fevers(tab);
  const stop = drum(tab);
  context.after(stop);
  await sleep(3000);
  await feverBegun(tab, feversBefore);
  let [start, end] = [0, 0];
  const frames = await recordFrames(tab, async () => {
    await sleep(WATCH_MS);
    start = Date.now();
    for (const [width, height] of BURST) {
      const metrics = { width, height, deviceScaleFactor: 3, mobile: true };
      await tab.session.send('Emulation.setDeviceMetricsOverride', metrics);
      await sleep(APART_MS);
    }
    end = Date.now() - APART_MS;
    await sleep(WATCH_MS);
  });
  await stop();

  // From the page's last change on, the canvas takes the page's size and keeps it.
  const sizes = await tab.evaluate(() => window.sizes);
  const shown = ({ size }) => `${size.slice(0, 2)}`;
  const [given] = sizes.slice(-1).map(({ size }) => `${size.slice(2)}`);
  const changed = sizes.findLastIndex(({ size }) => `${size.slice(2)}` !== given) + 1;
  const taken = sizes.findIndex((size, at) => at >= changed && shown(size) === given);
  assert.ok(taken >= 0, `the canvas never took the page's size ${given}`);
  const left = sizes.slice(taken).filter((size) => shown(size) !== given);
  assert.deepEqual(left, [], `the canvas left the page's size ${given}`);

  // And both come at once.
  const before = longestWait(frames, start - WATCH_MS, start);
  const bound = Math.max(AT_ONCE_MS, LATE_ANYWAY * before);
  const after = longestWait(frames, end, end + WATCH_MS);
  assert.ok(after <= bound, `a frame was waited for ${after} ms, and ${before} ms before`);
  const late = sizes[taken].time - sizes[changed].time;
  assert.ok(late <= bound, `the page's size was painted ${late} ms after it was given`);
});
