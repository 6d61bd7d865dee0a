// The packed site, played by touch in Chromium. Screenshots are left in build/web-shots/.

import assert from 'node:assert/strict';
import test from 'node:test';
import { Desktop } from './desktop.js';
import { launchBrowser, newPhone, settled, sleep, until } from './phone.js';
import { expectAlike, REVIVAL_BELOW_RAYS } from './pictures.js';
import { asItems, LATE_GAME, withGold } from './saves.js';

const STREET = [300, 450];

// Runs `play` on a new phone and the desktop's driver, which both start from the save `rows`.
function journey(name, rows, play) {
  test(name, async (context) => {
    const browser = await launchBrowser();
    context.after(() => browser.close());
    const phone = await newPhone(browser, { items: rows.length > 0 ? asItems(rows) : {} });
    context.after(() => phone.site.close());
    const desktop = new Desktop(rows);
    context.after(() => desktop.close());
    await play(phone, desktop);
    assert.deepEqual(phone.complaints, []);
  });
}

const expectStored = (tab, key, value) =>
  until(async () => (await tab.stored(key)) === value, `${key} is stored as ${value}`);

journey(
  'taps, buys, scrolls, switches to Korean, and comes back offline',
  withGold(20_000),
  async (phone, desktop) => {
    const tab = await phone.open();
    const tap = (name) => desktop.tapWith(tab, name);
    await desktop.clearStreetWith(tab);
    await expectAlike(tab, desktop, 'street');

    const gold = await settled(tab, 'gold');
    await tab.tap(STREET, [200, 500], [400, 400]);
    await expectStored(tab, 'gold', gold + 3);
    for (let finger = 0; finger < 3; finger++) await desktop.ask('tap PlayField');

    await tap('OnClickMainMenuBtn:m_Drovik');
    await tap('PurchasedUpgrad');
    await expectStored(tab, 'ceocount', 1);
    await desktop.closeStoryWith(tab);
    await tap('OnClickMainMenuBtn:m_Alba');
    await tap('PurchaseAlba:0');
    await expectStored(tab, 'count1', 1);
    await desktop.closeStoryWith(tab);
    await expectAlike(tab, desktop, 'workers');

    // The back gesture closes the list, and the page stays.
    await tab.page.evaluate(() => history.back());
    await desktop.ask('back');
    await expectAlike(tab, desktop, 'back');

    // The menu is scrolled to its end, where the driver goes by itself to reach the last button.
    for (let stroke = 0; stroke < 3; stroke++) await tab.drag([560, 60], [40, 60]);
    await desktop.ask('tap OnClickMainMenuBtn:m_Revival');
    await desktop.ask('back');
    await desktop.ask('wait 5');
    await tap('OnClickMainMenuBtn:m_Revival');
    await expectAlike(tab, desktop, 'revival', REVIVAL_BELOW_RAYS);
    await tap('OnClickCloseBtn');
    await tap('OnClickMainMenuBtn:m_AntiqueJar');
    await expectAlike(tab, desktop, 'scrolled');
    await tab.page.evaluate(() => history.back());
    await desktop.ask('back');
    await tab.frames(10);

    await tap('OnClickMainMenuBtn:b_Option');
    await tap('OnClickLanguageBtn');
    await tap('SwitchLanguage:Korean');
    await expectStored(tab, 'LANGUAGE', 'Korean');
    await desktop.clearStreetWith(tab);
    await tap('OnClickMainMenuBtn:m_Alba');
    await expectAlike(tab, desktop, 'korean');

    await until(
      () => tab.page.evaluate(() => navigator.serviceWorker.controller !== null),
      'the site is kept',
    );
    assert.ok(!phone.requests.some(({ path }) => path.includes('music/')));
    for (const offline of [false, true]) {
      if (offline) phone.site.close();
      await tab.reload();
      assert.equal(await tab.page.evaluate(() => document.documentElement.lang), 'ko');
      const before = await tab.stored('gold');
      await until(async () => (await tab.stored('gold')) > before, 'the worker earns');
      assert.equal(await tab.stored('ceocount'), 1);
    }
  },
);

// The font's widths differ from the desktop's, so a number may fit there and not here.
journey(
  'shows the mana of a late game whole in the golden tower',
  [...LATE_GAME, ['plain', 'cash', 'int', 1e9]],
  async (phone, desktop) => {
    const tab = await phone.open();
    await desktop.clearStreetWith(tab);
    // The tower lies near the menu's end, where the driver goes by itself.
    for (let stroke = 0; stroke < 3; stroke++) await tab.drag([560, 60], [40, 60]);
    await desktop.ask('tap OnClickMainMenuBtn:m_Revival');
    await desktop.ask('back');
    await desktop.tapWith(tab, 'OnClickMainMenuBtn:m_Dungeon');
  },
);

journey('sounds from the first touch, rests when silent or hidden', [], async (phone, desktop) => {
  await phone.context.addInitScript(() => {
    const { start } = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function () {
      window.sounding = this.context;
      start.call(this);
    };
  });
  const tab = await phone.open();
  const expectSound = (state) =>
    until(
      async () => (await tab.page.evaluate(() => window.sounding?.state)) === state,
      `sound is ${state}`,
    );
  await tab.tap(STREET);
  await expectSound('running');
  await expectSound('suspended');
  await tab.tap(STREET);
  await expectSound('running');
  await desktop.clearStreetWith(tab);

  await tab.setHidden(true);
  await expectSound('suspended');
  const played = await tab.stored('playTime');
  assert.ok(played > 0);
  await sleep(2500);
  assert.equal(await tab.stored('playTime'), played);

  await tab.setHidden(false);
  await expectSound('running');
  await until(async () => (await tab.stored('playTime')) > played, 'the game goes on');
});

journey(
  'fills a phone sharply, clear of its notch, awake and unzoomed',
  withGold(100),
  async (phone, desktop) => {
    await phone.context.addInitScript(() => {
      const { wakeLock } = navigator;
      if (!wakeLock) return; // in the painter
      const request = wakeLock.request.bind(wakeLock);
      wakeLock.request = async (type) => (window.awake = await request(type));
    });
    const tab = await phone.open();
    const shape = () =>
      tab.page.evaluate(() => {
        const canvas = document.querySelector('canvas');
        const { top, bottom, width, height } = canvas.getBoundingClientRect();
        // A pixel of the canvas to each of the screen's. The layout keeps 64ths of a point.
        const fits = (pixels, points) => Math.abs(pixels - points * devicePixelRatio) < 0.1;
        const sharp = fits(canvas.width, width) && fits(canvas.height, height);
        return { top, bottom, sharp, zoom: visualViewport.scale };
      });
    const [notch, bar] = [47, 34];
    await tab.session.send('Emulation.setSafeAreaInsetsOverride', {
      insets: { top: notch, bottom: bar },
    });
    await until(async () => (await shape()).top >= notch, 'the game leaves room for the notch');
    await tab.started(); // which finds the canvas again
    await desktop.clearStreetWith(tab);

    // Neither a double tap nor a pinch zooms, and each of their fingers taps the street.
    const gold = await settled(tab, 'gold');
    await tab.tap(STREET);
    await tab.tap(STREET);
    const pinch = { x: 200, y: 400, scaleFactor: 2, gestureSourceType: 'touch' };
    await tab.session.send('Input.synthesizePinchGesture', pinch);
    await expectStored(tab, 'gold', gold + 4);
    const { bottom, sharp, zoom } = await shape();
    assert.ok(bottom <= 844 - bar && sharp && zoom === 1, JSON.stringify(await shape()));
    assert.equal(await tab.page.evaluate(() => window.awake?.released), false);

    // Only a window that forgets everything cannot add the site to the home screen.
    const { installabilityErrors } = await tab.session.send('Page.getInstallabilityErrors');
    assert.deepEqual(
      installabilityErrors.map(({ errorId }) => errorId),
      ['in-incognito'],
    );
  },
);

journey('a second tab keeps nothing', withGold(100), async (phone) => {
  const first = await phone.open();
  await first.setHidden(true);
  const readSave = (tab) => tab.page.evaluate(() => localStorage.getItem('drovik.save'));
  const saved = await readSave(first);

  const second = await phone.open();
  await second.tap(STREET);
  await second.setHidden(true);
  assert.equal(await readSave(second), saved);

  await first.page.close();
  await second.reload();
  await until(async () => (await readSave(second)) !== saved, 'the remaining tab saves');
});

// A tab may be killed at any moment, well before the game's first periodic save: what it had
// committed must then hold when it left, within the second between two stamps.
journey('a killed tab has stamped when it left', [], async (phone) => {
  const tab = await phone.open();
  await sleep(4000);
  const killed = Date.now();
  // The page never answers its order to crash.
  tab.session.send('Page.crash').catch(() => {});
  await tab.page.waitForEvent('crash');

  // Read without starting a game, which would stamp them anew.
  const { origins } = await phone.context.storageState();
  const saved = origins.flatMap(({ localStorage }) => localStorage);
  const rows = JSON.parse(saved.find(({ name }) => name === 'drovik.save')?.value ?? '[]');
  // 12/17/2026 23:51:25, by the device's clock
  const stamps = ['ExitTime', 'lastConnectTime'].map((name) => {
    const text = rows.find(([, key]) => key === name)?.[3];
    const [month, day, year, hour, minute, second] = text?.match(/\d+/g).map(Number) ?? [];
    return [name, text && new Date(year, month - 1, day, hour, minute, second).getTime()];
  });
  for (const [name, stamp] of stamps) {
    const age = stamp ? `${killed - stamp} ms old` : 'absent';
    assert.ok(stamp > killed - 3000 && stamp <= killed, `${name} is ${age}`);
  }
});

journey('asks the time server that the settings name', [], async (phone) => {
  const clock = 'https://clock.example/';
  await phone.context.route('**/settings.json', (route) =>
    route.fulfill({ json: { time_server: clock } }),
  );
  await phone.context.route(`${clock}timer.php`, (route) =>
    route.fulfill({ body: '07/04/2031 10:00:00', headers: { 'Access-Control-Allow-Origin': '*' } }),
  );
  const tab = await phone.open();
  await until(async () => {
    await tab.setHidden(true);
    await tab.setHidden(false);
    return (await tab.stored('ExitTime'))?.startsWith('07/04/2031');
  }, "the server's time is stored");
});

journey('the cloud copy outlasts the save', withGold(5000), async (phone, desktop) => {
  async function useCloud(...controls) {
    const tab = await phone.open();
    await desktop.clearStreetWith(tab);
    for (const name of ['OnClickMainMenuBtn:b_Option', 'OpenSaveOption', ...controls]) {
      await desktop.tapWith(tab, name);
    }
    return tab;
  }
  const first = await useCloud('Cloud/OnClickSave', 'OnClickConfirmSave');
  await until(() => first.stored('CloudSaveTime'), 'the copy is made');
  await first.setHidden(true);
  await first.page.evaluate(() => localStorage.removeItem('drovik.save'));
  await first.page.close();

  await desktop.restartWithoutSave();
  const second = await useCloud('Cloud/OnClickLoad', 'OnClickConfirmLoad');
  await until(async () => (await second.stored('gold')) >= 5000, 'the gold is back');
});
