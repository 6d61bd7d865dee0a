// The start leaves the page's thread free to answer: compiling the program as it arrives would keep
// it busy for tens of milliseconds at a time, so a worker of its own fetches and compiles it.

import assert from 'node:assert/strict';
import test from 'node:test';
import { launchBrowser, newPhone } from './phone.js';

test('the program is fetched and compiled away from the page', async (context) => {
  const browser = await launchBrowser();
  context.after(() => browser.close());
  const phone = await newPhone(browser);
  context.after(() => phone.close());
  const tab = await phone.open();
  // The page's own timeline lists only what the page itself fetched.
  const fetched = await tab.page.evaluate(() =>
    performance.getEntriesByType('resource').map(({ name }) => new URL(name).pathname),
  );
  assert.ok(fetched.includes('/compiler.js'), fetched.join(' '));
  assert.ok(!fetched.includes('/drovik.wasm'), fetched.join(' '));
  assert.deepEqual(phone.complaints, []);
});
