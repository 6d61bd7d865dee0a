// What a phone shows before the game has painted: the title and the icon, which count as the page's
// content for the browser, since none is counted in a canvas that a worker paints.

import assert from 'node:assert/strict';
import test from 'node:test';
import { launchBrowser, newPhone } from './phone.js';

// The browser's largest content so far, and its first: their times, or undefined.
function readContent() {
  return new Promise((resolve) => {
    const report = (largest) =>
      resolve({
        first: performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
        largest: largest?.startTime,
        covered: document.querySelector('#cover') !== null,
      });
    // Entries seen so far come at once; the time limit only matters where there are none.
    new PerformanceObserver((entries) => report(entries.getEntries().at(-1))).observe({
      type: 'largest-contentful-paint',
      buffered: true,
    });
    setTimeout(report, 5000);
  });
}

test('the title and the icon are painted as content, and give way to the game', async (context) => {
  const browser = await launchBrowser();
  context.after(() => browser.close());
  const phone = await newPhone(browser);
  context.after(() => phone.close());
  const tab = await phone.open();
  const content = await tab.page.evaluate(readContent);
  const { painted } = tab.marks;
  assert.ok(content.first <= painted && content.largest <= painted, JSON.stringify(content));
  assert.equal(content.covered, false);
  assert.deepEqual(phone.complaints, []);
});
