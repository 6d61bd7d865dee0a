// WebKit, the engine of every browser on an iPhone, as the desktop's small browser under remote
// control, on an X server of its own so that it needs no display.
//
// The port to Linux desktops dies now and then when a worker draws on the page's canvas, so there
// the painter runs on the page's own thread. To try the painter's worker drawing on the page's
// canvas, as it does in WebKit elsewhere, the browser can say that it runs on a Mac, with the port's
// older renderer, which does not die of it.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { once } from 'node:events';
import net from 'node:net';
import { createInterface } from 'node:readline';
import { Builder } from 'selenium-webdriver';
import { serve } from '../../tools/web/server.js';
import { PageTab } from './page_tab.js';
import { CONTENT_FAULT, ROOT, until } from './phone.js';

// Each way says whether the painter should draw on the page's canvas itself.
export const AS_SHIPPED = { switches: {}, args: [], workerDraws: false };
export const DRAWING_FROM_THE_WORKER = {
  workerDraws: true,
  switches: { WEBKIT_DISABLE_DMABUF_RENDERER: '1' },
  args: [
    '--user-agent=Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15',
  ],
};
const MINI_BROWSER =
  process.env.MINI_BROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// The browser's window keeps a width of its own above this.
const WINDOW = { width: 390, height: 844 };

function freePort() {
  const server = net.createServer().listen(0, '127.0.0.1');
  return once(server, 'listening').then(() => {
    const { port } = server.address();
    server.close();
    return port;
  });
}

async function startDisplay() {
  const options = ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1280x1024x24'];
  const server = spawn('Xvfb', options, { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const [number] = await Promise.race([
    once(server.stdio[3], 'data'),
    once(server, 'exit').then(() => Promise.reject(new Error('Xvfb did not start'))),
  ]);
  return { server, display: `:${String(number).trim()}` };
}

// The X server and the driver, which start one browser for each session, in `way`.
export async function launchWebKit({ switches, args } = AS_SHIPPED) {
  const { server, display } = await startDisplay();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, ...switches, DISPLAY: display },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  // The browser says little worth hearing but that a page's process has died.
  createInterface(driver.stderr).on('line', (line) => {
    if (line.includes('CRASHED')) console.error(line);
  });
  const url = `http://127.0.0.1:${port}`;
  const listens = () =>
    fetch(`${url}/status`).then(
      (response) => response.ok,
      () => false,
    );
  await until(listens, 'the driver listens');
  return {
    session: () =>
      new Builder()
        .usingServer(url)
        .withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: MINI_BROWSER, args: ['--automation', ...args] },
        })
        .build(),
    close() {
      driver.kill();
      server.kill();
    },
  };
}

// The port's driver reads no console, so a page keeps its own list of what it complained of:
// errors, and the faults in its content that the game logs.
function keepComplaints(faultPattern) {
  const complaints = [];
  const fault = new RegExp(faultPattern);
  const { error, debug } = console;
  console.error = (...parts) => {
    complaints.push(parts.join(' '));
    error(...parts);
  };
  console.debug = (...parts) => {
    if (fault.test(parts.join(' '))) complaints.push(parts.join(' '));
    debug(...parts);
  };
  addEventListener('error', ({ message }) => complaints.push(message));
  addEventListener('unhandledrejection', ({ reason }) => complaints.push(String(reason)));
  window.complaints = complaints;
}

// What a page complained of since it started, with the game's offer to restart if it gave up.
function readComplaints() {
  const trouble = document.querySelector('#restart')?.hidden === false ? ['the game gave up'] : [];
  return [...trouble, ...(window.complaints ?? [])];
}

// One page of the game, in a tab of the session's one browser. Places are on the game's canvas,
// [x, y] from its bottom left corner.
class Tab extends PageTab {
  engine = 'webkit';
  #web;
  #handle;
  // Which tab the driver's commands go to, and what all of the browser's tabs complained of.
  #front;
  closed = false;

  constructor(web, handle, front) {
    super();
    this.#web = web;
    this.#handle = handle;
    this.#front = front;
  }

  async #toFront() {
    if (this.#front.handle === this.#handle) return;
    await this.#web.switchTo().window(this.#handle);
    this.#front.handle = this.#handle;
  }

  // Runs `script(...values)` in the page, and waits for what it gives.
  async evaluate(script, ...values) {
    await this.#toFront();
    return this.#web.executeScript(script, ...values);
  }

  async goto(url) {
    await this.#toFront();
    await this.#web.get(url);
    await this.started();
  }

  async started() {
    await until(
      () => this.evaluate(() => performance.getEntriesByName('painted').length > 0),
      'the game paints',
    );
    await this.evaluate(keepComplaints, CONTENT_FAULT.source);
    this.canvas = await this.evaluate(() =>
      document.querySelector('canvas').getBoundingClientRect().toJSON(),
    );
  }

  // Adds what the page complained of to the browser's list.
  async collectComplaints() {
    this.#front.complaints.push(...(await this.evaluate(readComplaints)));
  }

  async reload() {
    await this.collectComplaints();
    await this.#web.navigate().refresh();
    await this.started();
  }

  // Where a place on the canvas is, as the driver's actions take it.
  #pointAt(place) {
    const [x, y] = this.inViewport(place).map(Math.round);
    return { origin: 'viewport', x, y };
  }

  // The mouse's main button, at each place in turn. This port emulates no touch.
  async tap(...places) {
    await this.#toFront();
    let actions = this.#web.actions();
    for (const place of places) actions = actions.move(this.#pointAt(place)).press().release();
    await actions.perform();
    await this.frames(2);
  }

  // Taps the street some thirty times a second as events of the page's own, which the driver's
  // mouse is too slow for, until `stopDrumming`.
  startDrumming() {
    return this.evaluate(() => {
      const canvas = document.querySelector('canvas');
      const { left, top, width, height } = canvas.getBoundingClientRect();
      const place = { clientX: left + width / 2, clientY: top + height * 0.56 };
      const mouse = { ...place, pointerId: 1, isPrimary: true, button: 0, bubbles: true };
      let down = false;
      window.drumming = setInterval(() => {
        down = !down;
        canvas.dispatchEvent(new PointerEvent(down ? 'pointerdown' : 'pointerup', mouse));
      }, 16);
    });
  }

  stopDrumming() {
    return this.evaluate(() => clearInterval(window.drumming));
  }

  // The mouse stops before the button lifts, so a list does not glide on.
  async drag(from, to) {
    await this.#toFront();
    await this.#web
      .actions()
      .move(this.#pointAt(from))
      .press()
      .move({ ...this.#pointAt(to), duration: 200 })
      .pause(500)
      .release()
      .perform();
    await this.frames(2);
  }

  // The page as the browser shows it, and the canvas's place on it in pixels.
  async screenshot(path) {
    await this.#toFront();
    const png = Buffer.from(await this.#web.takeScreenshot(), 'base64');
    fs.writeFileSync(path, png);
    return { png, place: this.canvas };
  }

  async close() {
    await this.collectComplaints();
    await this.#web.close();
    this.#front.handle = null;
    this.closed = true;
  }
}

// A new browser that has never seen the site. `items` are put in its local storage.
export async function newPhone(webkit, { items = {} } = {}) {
  const site = await serve(`${ROOT}/build/web`, 0);
  const web = await webkit.session();
  await web.manage().window().setRect(WINDOW);
  const front = { handle: await web.getWindowHandle(), complaints: [] };
  const blank = new Tab(web, front.handle, front);
  const tabs = [blank];
  if (Object.keys(items).length > 0) {
    await web.get(`${site.url}nothing-here`); // for the site's origin, and no game yet
    await blank.evaluate((entries) => {
      for (const [name, value] of entries) localStorage.setItem(name, value);
    }, Object.entries(items));
  }
  let unused = blank;
  return {
    site,
    // A tab on the site. The first is the browser's first window.
    async open() {
      const tab = unused ?? (await this.blankTab());
      unused = null;
      await tab.goto(site.url);
      return tab;
    },
    // A tab of the port's browser stops drawing behind another, so each is a window of its own.
    async blankTab() {
      await web.switchTo().newWindow('window');
      front.handle = await web.getWindowHandle();
      await web.manage().window().setRect(WINDOW);
      tabs.push(new Tab(web, front.handle, front));
      return tabs.at(-1);
    },
    // What every tab has complained of so far.
    async complaints() {
      for (const tab of tabs) if (!tab.closed) await tab.collectComplaints();
      return front.complaints.splice(0);
    },
    async close() {
      await web.quit();
      site.close();
    },
  };
}
