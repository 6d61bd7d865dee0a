// Chromium as a phone, with the packed site served to it.

import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/web/server.js';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const SCREEN = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 };
const FRAME_MS = 17;
// The game logs each fault in its content that the driver lists, and nothing else while its debug
// switch is off, as it is here: a missing term, sprite or sound, a text that does not fit or that
// splits a number over two lines, and the rest.
export const CONTENT_FAULT = /^drovik: /;

export const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Waits for `probe` to give something true. The patience only matters when a test is failing.
export async function until(probe, what, patience = 30_000) {
  for (const end = Date.now() + patience; Date.now() < end; await sleep(50)) {
    const found = await probe();
    if (found) return found;
  }
  throw new Error(`gave up waiting until ${what}`);
}

// What the browser's storage holds for `key` once the game has stopped changing it. Storage is a
// commit behind the game, and a commit can come a second and a half after a change.
export async function settled(tab, key) {
  let last = await tab.stored(key);
  for (const end = Date.now() + 30_000; Date.now() < end; ) {
    await sleep(1600);
    const now = await tab.stored(key);
    if (now === last) return now;
    last = now;
  }
  throw new Error(`gave up waiting until ${key} settles`);
}

export function launchBrowser() {
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
}

// One page of the game. Places are on the game's canvas, [x, y] from its bottom left corner.
class Tab {
  engine = 'chromium';

  constructor(page, session) {
    this.page = page;
    this.session = session;
  }

  // Runs `script(value)` in the page, and waits for what it gives.
  evaluate(script, value) {
    return this.page.evaluate(script, value);
  }

  // Waits for the first picture, and notes when each step of the start was reached.
  async started() {
    this.marks = await this.page.evaluate(
      () =>
        new Promise((resolve, reject) => {
          setTimeout(() => reject(new Error('the game did not start')), 60_000);
          new PerformanceObserver(() => {
            const marks = performance
              .getEntriesByType('mark')
              .map((mark) => [mark.name, mark.startTime]);
            if (marks.some(([name]) => name === 'painted')) resolve(Object.fromEntries(marks));
          }).observe({ type: 'mark', buffered: true });
        }),
    );
    this.canvas = await this.page.evaluate(() =>
      document.querySelector('canvas').getBoundingClientRect().toJSON(),
    );
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  async frames(count) {
    await this.page.evaluate(async (left) => {
      while (left-- > 0) await new Promise(requestAnimationFrame);
    }, count);
  }

  async touch(type, places) {
    const { x, y, width, height } = this.canvas;
    const touchPoints = places.map(([across, up], id) => ({
      id,
      x: x + (across / 600) * width,
      y: y + (1 - up / 1024) * height,
    }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // One finger to each place, all down together and up at once, so that no button is ever held.
  async tap(...places) {
    await Promise.all([this.touch('touchStart', places), this.touch('touchEnd', [])]);
    await this.frames(2);
  }

  // The finger stops before it lifts, so a list does not glide on.
  async drag([x, y], [toX, toY], steps = 12) {
    await this.touch('touchStart', [[x, y]]);
    for (let step = 1; step <= steps; step++) {
      await this.touch('touchMove', [
        [x + ((toX - x) * step) / steps, y + ((toY - y) * step) / steps],
      ]);
      await sleep(FRAME_MS);
    }
    await this.frames(30);
    await this.touch('touchEnd', []);
  }

  // A browser under remote control never hides a page, so the page is told that it has.
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // What the browser's storage holds for a key, which is a commit behind the game.
  async stored(key) {
    const rows = JSON.parse(
      await this.page.evaluate(() => localStorage.getItem('drovik.save') ?? '[]'),
    );
    return rows.find((row) => row[1] === key)?.[3];
  }

  // The whole screen, and the canvas's place on it in pixels.
  async screenshot(path) {
    const inPixels = ([side, length]) => [side, length * SCREEN.deviceScaleFactor];
    const place = Object.fromEntries(Object.entries(this.canvas).map(inPixels));
    return { png: await this.page.screenshot({ path }), place };
  }
}

// A phone that has never seen the site. `items` are put in its local storage.
export async function newPhone(browser, { items = {}, ...options } = {}) {
  const requests = [];
  const site = await serve(`${ROOT}/build/web`, 0, (path, bytes) => requests.push({ path, bytes }));
  const localStorage = Object.entries(items).map(([name, value]) => ({ name, value }));
  const origins =
    localStorage.length > 0 ? [{ origin: new URL(site.url).origin, localStorage }] : [];
  const context = await browser.newContext({
    ...SCREEN,
    isMobile: true,
    hasTouch: true,
    locale: 'en-GB',
    storageState: { cookies: [], origins },
    ...options,
  });
  // Errors, and the faults in its content that the game logs.
  const complaints = [];
  context.on('weberror', (error) => complaints.push(error.error().stack));
  context.on('console', (line) => {
    if (line.type() === 'error' || CONTENT_FAULT.test(line.text())) complaints.push(line.text());
  });

  return {
    context,
    site,
    requests,
    complaints,
    async open() {
      const page = await context.newPage();
      const tab = new Tab(page, await context.newCDPSession(page));
      await page.goto(site.url);
      await tab.started();
      return tab;
    },
    async close() {
      await context.close();
      site.close();
    },
  };
}
