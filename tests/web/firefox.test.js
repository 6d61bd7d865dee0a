// The packed site, played with the mouse in Firefox, where the painter draws on the page's canvas.

import { describe } from 'node:test';
import { launchFirefox, newPhone } from './firefox.js';
import { comesBack, inBrowser, startsAnew, tapsAndBuys } from './mouse_journeys.js';

describe('Firefox', () =>
  inBrowser(launchFirefox, newPhone, (journey) => {
    tapsAndBuys(journey, 1, { workerDraws: true });
    comesBack(journey);
    startsAnew(journey);
  }));
