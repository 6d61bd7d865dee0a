// The worker that draws. It paints the newest frame it has and skips those it had no time for.

import { loadTypeface } from '../fonts.js';
import { Art } from './art.js';
import { Painter } from './painter.js';

// When no frame has come for this long, everything has stopped moving and can be made crisp.
const STILL_MS = 120;

const art = new Art(startOver);
let painter = null;
let frame = null;
let ready = false;
let painted = false;
let scheduled = false;
let stillTimer = 0;

// A message to oneself runs after those already waiting, with none of a timer's delay.
const reminder = new MessageChannel();
reminder.port2.onmessage = () => {
  scheduled = false;
  if (!ready || !frame) return;
  painter.paint(frame);
  if (!painted) postMessage('painted');
  painted = true;
  clearTimeout(stillTimer);
  stillTimer = setTimeout(() => painter.settle(), STILL_MS);
};

function schedule() {
  if (!scheduled) reminder.port1.postMessage(null);
  scheduled = true;
}

function startOver() {
  painter?.forgetFrame();
  schedule();
}

onmessage = ({ data }) => {
  if (data.surface) {
    painter = new Painter(data.surface, art);
    // A phone that is short of memory may empty the canvas while the page is hidden.
    data.surface.addEventListener('contextrestored', () => {
      painter.forgetAll();
      schedule();
    });
  }
  if (data.art) art.setSprites(data.art);
  if (data.size) painter.resize(data.size);
  if (data.language) painter.setLanguage(data.language);
  if (data.frame) frame = data.frame;
  schedule();
};

Promise.all([loadTypeface(fonts), art.load('street')]).then(() => {
  ready = true;
  schedule();
}, reportError);
