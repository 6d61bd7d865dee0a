// The packed site, played with the mouse in WebKit as in Chromium. What only a phone has, fingers,
// a notch and a pixel ratio, is tried in Chromium alone, since this port emulates none of them.

import { describe } from 'node:test';
import { fevers } from './fever.js';
import { comesBack, inBrowser, startsAnew, tapsAndBuys } from './mouse_journeys.js';
import { until } from './phone.js';
import { LATE_GAME } from './saves.js';
import { AS_SHIPPED, DRAWING_FROM_THE_WORKER, launchWebKit, newPhone } from './webkit.js';

// `./test --long` plays the first journey this many times, each in a new browser.
const ROUNDS = Number(process.env.DROVIK_WEBKIT_ROUNDS ?? 1);
const NOTICE = 'StartNotice/Card/OnClickClose';

// The journeys of `journeys(journey)` in a browser of the port run in `way`.
const inWebKit = (way, journeys) => inBrowser(() => launchWebKit(way), newPhone, journeys);

// The port has died in fevers, while the mouse tapped over the canvas, and as popups opened.
function feverWithPopups(journey) {
  journey('keeps a fever up, and opens popups in it', LATE_GAME, async (phone, desktop) => {
    const tab = await phone.open();
    await desktop.clearStreetWith(tab);
    await desktop.waitFor(tab, NOTICE);
    await desktop.tapWith(tab, NOTICE);
    const before = await fevers(tab);
    const taps = Array.from({ length: 10 }, (_, i) => [150 + i * 30, 350 + (i % 3) * 100]);
    await tab.startDrumming();
    await until(async () => {
      await tab.tap(...taps);
      return (await fevers(tab)) > before;
    }, 'a fever begins');
    // The Drovik panel has turning rays under its portrait.
    for (const name of ['OnClickMainMenuBtn:m_Drovik', 'OnClickMainMenuBtn:m_Alba']) {
      const button = await desktop.find(name);
      await tab.stopDrumming();
      await tab.tap(button);
      await tab.frames(60);
      await tab.evaluate(() => history.back());
      await tab.startDrumming();
      await tab.tap(...taps);
      await tab.frames(30);
    }
    await tab.stopDrumming();
  });
}

describe('as the port ships', () =>
  inWebKit(AS_SHIPPED, (journey) => {
    tapsAndBuys(journey, ROUNDS, AS_SHIPPED);
    feverWithPopups(journey);
    comesBack(journey);
    startsAnew(journey);
  }));

describe('with the painter in a worker, drawing on the page', () =>
  inWebKit(DRAWING_FROM_THE_WORKER, (journey) => tapsAndBuys(journey, 1, DRAWING_FROM_THE_WORKER)));
