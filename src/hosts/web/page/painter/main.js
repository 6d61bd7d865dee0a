// The worker that draws one layer of the picture. It paints each frame that it is sent as soon as
// it can, on a canvas of its own, and answers with the frame's number and a patch for each region
// that changed: where it lies, and a bitmap of it. The page copies every patch onto its canvas, in
// order, and those of one frame on all layers together. With the answer goes the buffer of the
// frame before, for the page to fill again.
//
// It also repaints the frame that it has on its own: when art arrives, when the size or the
// language changes, and sharper once everything has come to rest. Such patches go to the page as a
// repaint.

import { loadTypeface } from '../fonts.js';
import { Art } from './art.js';
import { Painter } from './painter.js';

// When no frame has come for this long, everything has stopped moving and can be made crisp. It is
// longer than the wait between two steps of the slowest ambient motion in the battery saver.
const STILL_MS = 250;

const art = new Art(() => {
  painter.forgetFrame();
  repaintSoon();
});
let painter = null;
let frame = null;
// The number of a frame that has come and has yet to be answered, or 0.
let owed = 0;
let spare = null;
let ready = false;
let repaintTimer = 0;
let stillTimer = 0;

function answer(regions) {
  const patches = regions.map((region) => ({
    x: region.left,
    y: region.top,
    bitmap: painter.pictureOf(region),
  }));
  const transfer = [spare, ...patches.map(({ bitmap }) => bitmap)].filter(Boolean);
  const about = owed ? { painted: owed } : { repainted: true };
  postMessage({ ...about, patches, spare }, transfer);
  [owed, spare] = [0, null];
}

function paint() {
  clearTimeout(repaintTimer);
  repaintTimer = 0;
  if (!ready || !frame) return;
  const painted = painter.paint(frame);
  if (painted.length > 0 || owed) answer(painted);
  clearTimeout(stillTimer);
  stillTimer = setTimeout(() => {
    const settled = painter.settle();
    if (settled.length > 0) answer(settled);
  }, STILL_MS);
}

// Several changes that come together make one repaint.
function repaintSoon() {
  if (!repaintTimer) repaintTimer = setTimeout(paint);
}

onmessage = ({ data }) => {
  // A frame sent ahead is prepared at once, and painted only when it is sent again.
  if (data.ahead) {
    painter.prepare(data.ahead);
    postMessage({ prepared: true, spare: data.ahead.buffer }, [data.ahead.buffer]);
    return;
  }
  if (data.transparent !== undefined) {
    const canvas = new OffscreenCanvas(1, 1);
    painter = new Painter(canvas, art, { transparent: data.transparent });
    // A phone that is short of memory may empty the canvas while the page is hidden.
    canvas.addEventListener('contextrestored', () => {
      painter.forgetAll();
      repaintSoon();
    });
  }
  if (data.art) art.setSprites(data.art);
  if (data.size) painter.resize(data.size);
  if (data.language) painter.setLanguage(data.language);
  if (data.frame) {
    [frame, owed, spare] = [data.frame, data.number, frame?.buffer];
    paint();
  } else {
    repaintSoon();
  }
};

Promise.all([loadTypeface(fonts), art.load('street')]).then(() => {
  ready = true;
  postMessage({ ready });
  paint();
}, reportError);
