// The journeys that a player depends on, played with the mouse in a desktop browser beside the
// desktop's driver. Each browser's harness gives phones and tabs of the same shape.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { Desktop } from './desktop.js';
import { settled, until } from './phone.js';
import { expectAlike, REVIVAL_BELOW_RAYS } from './pictures.js';
import { asItems, withGold } from './saves.js';

const STREET = [300, 450];

// The journeys of `journeys(journey)` in one browser from `launch()`, where `newPhone(browser,
// { items })` gives a new profile of it.
export function inBrowser(launch, newPhone, journeys) {
  let browser;
  before(async () => (browser = await launch()));
  after(() => browser.close());
  // Runs `play` in a new profile and the desktop's driver, which both start from the save `rows`.
  journeys((name, rows, play) =>
    test(name, async (context) => {
      const phone = await newPhone(browser, { items: rows.length > 0 ? asItems(rows) : {} });
      context.after(() => phone.close());
      const desktop = new Desktop(rows);
      context.after(() => desktop.close());
      await play(phone, desktop);
      assert.deepEqual(await phone.complaints(), []);
    }),
  );
}

const expectStored = (tab, key, value) =>
  until(async () => (await tab.stored(key)) === value, `${key} is stored as ${value}`);

const earns = async (tab) => {
  const gold = await tab.stored('gold');
  await until(async () => (await tab.stored('gold')) > gold, 'the worker earns');
};

// `rounds` times, each in a new profile, where the painter draws on the page's canvas itself or
// not, as `workerDraws` says.
export function tapsAndBuys(journey, rounds, { workerDraws }) {
  for (let round = 1; round <= rounds; round++) {
    const name = `taps, buys, and keeps it across a reload (${round} of ${rounds})`;
    journey(name, withGold(20_000), async (phone, desktop) => {
      const tab = await phone.open();
      assert.equal(await tab.workerDraws(), workerDraws);
      await desktop.clearStreetWith(tab);
      await expectAlike(tab, desktop, 'street');
      const gold = await settled(tab, 'gold');
      const taps = Array.from({ length: 30 }, (_, i) => [STREET[0] + (i % 5) * 20, 450 + i * 4]);
      await tab.tap(...taps);
      await expectStored(tab, 'gold', gold + taps.length);

      await desktop.tapWith(tab, 'OnClickMainMenuBtn:m_Alba');
      await desktop.tapWith(tab, 'PurchaseAlba:0');
      await expectStored(tab, 'count1', 1);
      await desktop.closeStoryWith(tab);
      await tab.reload();
      assert.equal(await tab.stored('count1'), 1);
      await earns(tab);
    });
  }
}

export function comesBack(journey) {
  journey('comes back in a new tab, and offline', withGold(20_000), async (phone, desktop) => {
    const first = await phone.open();
    await desktop.clearStreetWith(first);
    await desktop.tapWith(first, 'OnClickMainMenuBtn:m_Alba');
    await desktop.tapWith(first, 'PurchaseAlba:0');
    await expectStored(first, 'count1', 1);
    await desktop.closeStoryWith(first);

    // The revival's page lies at the menu's end, where the driver goes by itself.
    for (let stroke = 0; stroke < 3; stroke++) await first.drag([560, 60], [40, 60]);
    await desktop.ask('tap OnClickMainMenuBtn:m_Revival');
    await desktop.ask('back');
    await desktop.tapWith(first, 'OnClickMainMenuBtn:m_Revival');
    await expectAlike(first, desktop, 'revival', REVIVAL_BELOW_RAYS);

    await until(
      () => first.evaluate(() => navigator.serviceWorker.controller !== null),
      'the site is kept',
    );

    const next = await phone.blankTab();
    await first.close();
    await next.goto(phone.site.url);
    assert.equal(await next.stored('count1'), 1);
    await earns(next);

    phone.site.close();
    await next.reload();
    await earns(next);
  });
}

export function startsAnew(journey) {
  journey('starts anew, and a second tab keeps nothing', [], async (phone) => {
    const first = await phone.open();
    await first.setHidden(true);
    const saved = await first.readSave();

    const second = await phone.open();
    await second.tap(STREET);
    await second.setHidden(true);
    assert.equal(await second.readSave(), saved);

    await first.close();
    await second.reload();
    await until(async () => (await second.readSave()) !== saved, 'the remaining tab saves');
  });
}
