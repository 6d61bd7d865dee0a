// The worker that draws on one canvas. On each beat of the display it paints the newest frame it
// has, and then tells the page, with the buffer of the frame before for the page to fill again.
// It passes the beats on to the page too: asking for them there would cost more than the game does.

import { loadTypeface } from '../fonts.js';
import { Art } from './art.js';
import { Painter } from './painter.js';

// When no frame has come for this long, everything has stopped moving and can be made crisp. It is
// longer than the wait between two steps of the slowest ambient motion in the battery saver.
const STILL_MS = 250;

const art = new Art(() => {
  painter.forgetFrame();
  invalidate();
});
let painter = null;
let frame = null;
let frameNumber = 0;
let spare = null;
let ready = false;
let stale = false;
let beating = false;
let beatRequested = false;
let stillTimer = 0;

function paint() {
  stale = false;
  painter.paint(frame);
  postMessage({ painted: frameNumber, spare }, spare ? [spare] : []);
  spare = null;
  clearTimeout(stillTimer);
  stillTimer = setTimeout(() => painter.settle(), STILL_MS);
}

function onBeat(time) {
  beatRequested = false;
  if (beating) {
    postMessage({ time: performance.timeOrigin + time });
    requestBeat();
  }
  if (stale && ready && frame) paint();
}

function requestBeat() {
  if (!beatRequested) requestAnimationFrame(onBeat);
  beatRequested = true;
}

function invalidate() {
  stale = true;
  requestBeat();
}

onmessage = ({ data }) => {
  // A frame sent ahead is prepared at once, and counts as painted.
  if (data.ahead) {
    painter.prepare(data.ahead);
    postMessage({ painted: data.number, spare: data.ahead.buffer }, [data.ahead.buffer]);
    return;
  }
  if (data.surface) {
    painter = new Painter(data.surface, art, { transparent: data.transparent });
    // A phone that is short of memory may empty the canvas while the page is hidden.
    data.surface.addEventListener('contextrestored', () => {
      painter.forgetAll();
      invalidate();
    });
  }
  if (data.art) art.setSprites(data.art);
  if (data.size) painter.resize(data.size);
  if (data.language) painter.setLanguage(data.language);
  if (data.frame) [frame, frameNumber, spare] = [data.frame, data.number, frame?.buffer];
  beating = data.beating ?? beating;
  invalidate();
};

Promise.all([loadTypeface(fonts), art.load('street')]).then(() => {
  ready = true;
  invalidate();
}, reportError);
