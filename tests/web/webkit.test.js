// The packed site, played with the mouse in WebKit as in Chromium. What only a phone has, fingers,
// a notch and a pixel ratio, is tried in Chromium alone, since this port emulates none of them.

import { describe } from 'node:test';
import { comesBack, inBrowser, startsAnew, tapsAndBuys } from './mouse_journeys.js';
import { AS_SHIPPED, DRAWING_FROM_THE_WORKER, launchWebKit, newPhone } from './webkit.js';

// `./test --long` plays the first journey this many times, each in a new browser.
const ROUNDS = Number(process.env.DROVIK_WEBKIT_ROUNDS ?? 1);

// The journeys of `journeys(journey)` in a browser of the port run in `way`.
const inWebKit = (way, journeys) => inBrowser(() => launchWebKit(way), newPhone, journeys);

describe('as the port ships', () =>
  inWebKit(AS_SHIPPED, (journey) => {
    tapsAndBuys(journey, ROUNDS, AS_SHIPPED);
    comesBack(journey);
    startsAnew(journey);
  }));

describe('with the painter drawing on the page', () =>
  inWebKit(DRAWING_FROM_THE_WORKER, (journey) => tapsAndBuys(journey, 1, DRAWING_FROM_THE_WORKER)));
