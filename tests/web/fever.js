// A late game in Chromium, with the desktop's driver beside it, fingers that keep a fever up, and
// the waits between the frames that it shows.

import { Desktop } from './desktop.js';
import { newPhone, sleep, until } from './phone.js';
import { asItems, LATE_GAME } from './saves.js';

const FINGERS = [
  [300, 450],
  [200, 500],
  [400, 400],
  [250, 600],
  [350, 350],
];
const NOTICE = 'StartNotice/Card/OnClickClose';
// The musicians' counts of their performances: one of them plays at the start of each fever.
const MUSICIANS = ['Guitar', 'Pianist', 'Fashionistar'];

// The street of a late game, or of the save `rows`, with what greets a player closed.
// `prepare(phone)` runs before the page opens, and the other options go to newPhone.
export async function lateGame(browser, context, prepare = async () => {}, options = {}) {
  const { rows = LATE_GAME, ...phoneOptions } = options;
  const phone = await newPhone(browser, { items: asItems(rows), ...phoneOptions });
  context.after(() => phone.close());
  const desktop = new Desktop(rows);
  context.after(() => desktop.close());
  await prepare(phone);
  const tab = await phone.open();
  await desktop.clearStreetWith(tab);
  await desktop.waitFor(tab, NOTICE);
  await desktop.tapWith(tab, NOTICE);
  return { phone, desktop, tab };
}

// Taps the street once with every finger.
export async function strike(tab) {
  await tab.touch('touchStart', FINGERS);
  await tab.touch('touchEnd', []);
  await sleep(60);
}

// Taps the street with every finger until `stop()` is called, which soon begins a fever.
export function drum(tab) {
  let drumming = true;
  const done = (async () => {
    while (drumming) await strike(tab);
  })();
  return () => {
    drumming = false;
    return done;
  };
}

// How many fevers the game has stored as begun.
export async function fevers(tab) {
  let count = 0;
  for (const musician of MUSICIANS) count += (await tab.stored(musician)) ?? 0;
  return count;
}

// Waits until the game has stored more than `before` fevers as begun, however slowly taps come.
export function feverBegun(tab, before) {
  return until(async () => (await fevers(tab)) > before, 'a fever begins');
}

// The longest wait for a frame of a screencast between `from` and `to`, in milliseconds since 1970.
export function longestWait(frames, from, to) {
  const times = [from, ...frames.map(({ time }) => time * 1000).filter((t) => t > from && t < to)];
  return Math.max(...[...times, to].slice(1).map((time, i) => time - times[i]));
}
