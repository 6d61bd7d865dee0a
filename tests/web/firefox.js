// Firefox, as Debian ships it, under remote control over WebDriver BiDi, with no window. Pages are
// played with the mouse, as in WebKit: a desktop browser emulates no fingers.

import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web/server.js';
import { PageTab } from './page_tab.js';
import { CONTENT_FAULT, ROOT, until } from './phone.js';

const SCREEN = { width: 390, height: 844 };

export function launchFirefox() {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
  });
}

// One page of the game, in a tab of its own. Places are on the game's canvas, [x, y] from its
// bottom left corner.
class Tab extends PageTab {
  engine = 'firefox';
  closed = false;

  constructor(page, complaints) {
    super();
    this.page = page;
    page.on('pageerror', (error) => complaints.push(error.stack ?? String(error)));
    page.on('console', (line) => {
      if (line.type() === 'error' || CONTENT_FAULT.test(line.text())) complaints.push(line.text());
    });
  }

  evaluate(script, ...values) {
    return this.page.evaluate(script, ...values);
  }

  async goto(url) {
    await this.page.bringToFront();
    await this.page.goto(url);
    await this.started();
  }

  async started() {
    await until(
      () => this.evaluate(() => performance.getEntriesByName('painted').length > 0),
      'the game paints',
    );
    this.canvas = await this.evaluate(() =>
      document.querySelector('canvas').getBoundingClientRect().toJSON(),
    );
  }

  async reload() {
    await this.page.reload();
    await this.started();
  }

  // The mouse's main button, at each place in turn.
  async tap(...places) {
    for (const place of places) await this.page.mouse.click(...this.inViewport(place));
    await this.frames(2);
  }

  // The mouse stops before the button lifts, so a list does not glide on.
  async drag(from, to) {
    await this.page.mouse.move(...this.inViewport(from));
    await this.page.mouse.down();
    await this.page.mouse.move(...this.inViewport(to), { steps: 12 });
    await this.frames(30);
    await this.page.mouse.up();
    await this.frames(2);
  }

  // The page as the browser shows it, and the canvas's place on it in pixels.
  async screenshot(path) {
    return { png: Buffer.from(await this.page.screenshot({ path })), place: this.canvas };
  }

  async close() {
    await this.page.close();
    this.closed = true;
  }
}

// A new profile that has never seen the site. `items` are put in its local storage.
export async function newPhone(firefox, { items = {} } = {}) {
  const site = await serve(`${ROOT}/build/web`, 0);
  const context = await firefox.createBrowserContext();
  const complaints = [];
  const tabs = [];
  const blankTab = async () => {
    const page = await context.newPage();
    await page.setViewport(SCREEN);
    tabs.push(new Tab(page, complaints));
    return tabs.at(-1);
  };
  let unused = await blankTab();
  if (Object.keys(items).length > 0) {
    await unused.page.goto(`${site.url}nothing-here`); // for the site's origin, and no game yet
    await unused.evaluate((entries) => {
      for (const [name, value] of entries) localStorage.setItem(name, value);
    }, Object.entries(items));
  }
  return {
    site,
    async open() {
      const tab = unused ?? (await blankTab());
      unused = null;
      await tab.goto(site.url);
      return tab;
    },
    blankTab,
    // What every tab has complained of so far, with the game's offer to restart if it gave up.
    async complaints() {
      for (const tab of tabs.filter(({ closed }) => !closed)) {
        const gaveUp = () => document.querySelector('#restart')?.hidden === false;
        if (await tab.evaluate(gaveUp)) complaints.push('the game gave up');
      }
      return complaints.splice(0);
    },
    async close() {
      await context.close();
      site.close();
    },
  };
}
