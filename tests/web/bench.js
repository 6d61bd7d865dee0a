// Measures the site in Chromium emulating a phone on loopback: node tests/web/bench.js
// It needs build/web, and the driver (build/drovik-drive, or $DROVIK_DRIVE) to find controls.

import os from 'node:os';
import { Desktop } from './desktop.js';
import { launchBrowser, newPhone, sleep, until } from './phone.js';
import { asItems, LATE_GAME } from './saves.js';

const STARTS = 5;
const WATCH_SECONDS = 10;
const STREET = [300, 450];
const PRESENT = ['OnClickGetPresent', 'OnClickYes'];
const NOTICE = 'StartNotice/Card/OnClickClose';

const median = (numbers) => numbers.sort((a, b) => a - b)[numbers.length >> 1];

function report(what, figure, unit, target = '', met = true) {
  if (!met) process.exitCode = 1;
  const verdict = target && `${target.padEnd(16)}${met ? 'met' : 'MISSED'}`;
  console.log(`${what.padEnd(52)}${figure.padStart(7)} ${unit.padEnd(6)}${verdict}`.trimEnd());
}

// A first visit: nothing is cached. The bytes include all that is fetched for starting offline.
async function measureStart(browser) {
  const phone = await newPhone(browser);
  const tab = await phone.open();
  await tab.tap(STREET);
  await until(async () => (await tab.stored('gold')) > 0, 'the first tap has paid');
  await tab.page.evaluate(() => navigator.serviceWorker.ready);
  await phone.close();
  return { ...tab.marks, bytes: phone.requests.reduce((sum, { bytes }) => sum + bytes, 0) };
}

// In per cent of the time: the main thread inside tasks, and the processor time of all of the
// page's threads, the painters among them.
async function measureBusy({ session }) {
  const read = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    return Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
  };
  await session.send('Performance.enable');
  await sleep(2000);
  const before = await read();
  await sleep(WATCH_SECONDS * 1000);
  const after = await read();
  const share = (name) =>
    (100 * (after[name] - before[name])) / (after.Timestamp - before.Timestamp);
  return {
    tasks: share('TaskDuration'),
    thread: share('ThreadTime'),
    process: share('ProcessTime'),
  };
}

// `most` bounds the main thread's share, and `pageMost`, if given, that of the whole page.
function reportBusy(what, busy, most, pageMost) {
  report(
    `main thread busy, ${what}`,
    busy.tasks.toFixed(1),
    '%',
    `at most ${most.toFixed(1)}`,
    busy.tasks <= most,
  );
  report('  its processor time', busy.thread.toFixed(1), '%');
  report(
    '  processor time of the page, painters included',
    busy.process.toFixed(1),
    '%',
    pageMost === undefined ? '' : `at most ${pageMost.toFixed(1)}`,
    pageMost === undefined || busy.process <= pageMost,
  );
}

// Where the painter's time goes in each frame that it paints, as a trace of it names the parts.
const PAINTER_PARTS = [
  ['the canvas making its pixels', 'OffscreenCanvasRenderingContext2D::FinalizeFrame'],
  ["the painter's own code", 'FunctionCall'],
  ['handing it to the compositor', 'Canvas2DResourceProvider::ProduceCanvasResource'],
];

// In milliseconds a frame, each of PAINTER_PARTS on the painter's thread.
function painterParts(traceEvents) {
  const painter = traceEvents.find(
    ({ name, args }) => name === 'thread_name' && /^DedicatedWorker/.test(args.name),
  );
  const own = traceEvents.filter(({ pid, tid }) => pid === painter?.pid && tid === painter?.tid);
  const total = (part) =>
    own.filter(({ name }) => name === part).reduce((sum, { dur = 0 }) => sum + dur, 0) / 1000;
  const frames = own.filter(({ name }) => name === PAINTER_PARTS[0][1]).length;
  return PAINTER_PARTS.map(([what, part]) => [what, total(part) / frames]);
}

// Counts the frames that the browser puts on the screen, while fingers keep the fever up, and
// gives where the painter's time goes.
async function measureFrameRate(browser, tab) {
  const drum = async (seconds) => {
    for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
      await tab.touch('touchStart', [STREET, [200, 500]]);
      await tab.touch('touchEnd', []);
    }
  };
  await drum(WATCH_SECONDS);
  await browser.startTracing(tab.page, { categories: ['viz', 'blink', 'devtools.timeline'] });
  await drum(WATCH_SECONDS);
  const { traceEvents } = JSON.parse(await browser.stopTracing());
  const times = traceEvents
    .filter(({ name }) => name === 'Display::DrawAndSwap')
    .map(({ ts }) => ts);
  const rate = (times.length - 1) / ((Math.max(...times) - Math.min(...times)) / 1e6);
  return { rate, parts: painterParts(traceEvents) };
}

async function play(browser, rows, work) {
  const phone = await newPhone(browser, { items: asItems(rows) });
  const desktop = new Desktop(rows);
  const tab = await phone.open();
  await desktop.clearStreetWith(tab);
  await work(tab, desktop);
  await desktop.close();
  await phone.close();
}

const browser = await launchBrowser();
console.log(
  `Chromium ${browser.version()}; load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`,
);

const starts = [];
while (starts.length < STARTS) starts.push(await measureStart(browser));
const megabytes = Math.max(...starts.map(({ bytes }) => bytes)) / 1e6;
const start = median(starts.map(({ playable }) => playable));
report('transferred', megabytes.toFixed(2), 'MB', 'at most 1.5', megabytes <= 1.5);
report(
  `until the first tap is taken, median of ${STARTS}`,
  start.toFixed(0),
  'ms',
  'at most 500',
  start <= 500,
);
report('  until the first picture', median(starts.map(({ painted }) => painted)).toFixed(0), 'ms');

await play(browser, [], async (tab, desktop) => {
  // The present comes after the offline reward, and the start notice after the present.
  for (const name of PRESENT) {
    await desktop.waitFor(tab, name);
    await desktop.tapWith(tab, name);
  }
  await desktop.waitFor(tab, NOTICE);
  reportBusy('the start notice open', await measureBusy(tab), 8);
  await desktop.tapWith(tab, NOTICE);
  reportBusy('idle in a new game', await measureBusy(tab), 8, 8);
  await desktop.tapWith(tab, 'OnClickMainMenuBtn:b_BatterySaveMode');
  reportBusy('in the battery saver', await measureBusy(tab), 8 / 3);
});
await play(browser, LATE_GAME, async (tab, desktop) => {
  await desktop.waitFor(tab, NOTICE);
  await desktop.tapWith(tab, NOTICE);
  // One painter paints each whole frame, which in software takes some 19 ms: this is what it
  // reaches on a machine with half its cores busy.
  const { rate, parts } = await measureFrameRate(browser, tab);
  report(
    'frames shown in a late game, in fever',
    rate.toFixed(1),
    'a sec',
    'at least 45',
    Math.round(rate) >= 45,
  );
  for (const [what, milliseconds] of parts)
    report(`  of a frame painted, ${what}`, milliseconds.toFixed(1), 'ms');
});
await browser.close();
