// The painter, which paints the picture. It paints each frame that it is sent as soon as it can,
// and answers with the frame's number, and with the buffer of the frame before for the page to fill
// again. All of a frame is painted in one task, so the screen never shows part of one.
//
// It runs in a worker of its own (`worker.js`), which draws on the page's canvas, or on the page's
// own thread (`page_painter.js`) where the browser dies now and then of that. Either way it takes
// and gives the same messages.
//
// It also repaints the frame that it has on its own: when art arrives, when the size or the
// language changes, and sharper once everything has come to rest.
//
// A frame that shows art that is still coming waits for it, with the picture before it left on
// the screen, so that a screen never shows with holes where its pictures go. Art that is long in
// coming is not waited for: the screen then opens without it, and it is painted when it comes.

import { loadTypeface } from '../fonts.js';
import { Art } from './art.js';
import { keepInMemory } from './canvases.js';
import { Painter } from './painter.js';

// When no frame has come for this long, everything has stopped moving and can be made crisp. It is
// longer than the wait between two steps of the slowest ambient motion in the battery saver.
const STILL_MS = 250;
// Longer than a phone on a slow network takes to fetch a screen's art, short enough that the
// screen still seems to answer the finger.
const ART_PATIENCE_MS = 1000;

const art = new Art(() => {
  artDue = 0;
  painter.forgetFrame();
  repaintSoon();
});
let painter = null;
// Where the answers go, as `answer(message, transfer)`, and what the painter cannot recover from.
let port = null;
let frame = null;
// The size to paint at next. A new size empties the canvas, and so it waits for a picture to paint.
let size = null;
// The number of a frame that has come and has yet to be answered, or 0.
let owed = 0;
let spare = null;
let ready = false;
let repaintTimer = 0;
let stillTimer = 0;
// Until when a frame may wait for art that is still coming, or 0 while none is awaited.
let artDue = 0;
let artTimer = 0;
let laterArtAsked = false;

// Answers the frame owed, if any.
function show() {
  if (!owed) return;
  port.answer({ painted: owed, spare }, spare ? [spare] : []);
  [owed, spare] = [0, null];
}

function paint() {
  clearTimeout(repaintTimer);
  clearTimeout(artTimer);
  repaintTimer = 0;
  if (!ready) return;
  if (size) painter.resize(size);
  size = null;
  // With no frame yet, the page still hears that its message was read.
  if (!frame) return show();
  if (!painter.paint(frame, !artDue || performance.now() < artDue)) {
    artDue ||= performance.now() + ART_PATIENCE_MS;
    show();
    artTimer = setTimeout(paint, artDue - performance.now());
    return;
  }
  if (!painter.lacksArt) artDue = 0;
  show();
  clearTimeout(stillTimer);
  stillTimer = setTimeout(() => painter.settle(), STILL_MS);
  // Once the start is on the screen.
  if (!laterArtAsked) art.loadTheRest();
  laterArtAsked = true;
}

// Several changes that come together make one repaint.
function repaintSoon() {
  if (!repaintTimer) repaintTimer = setTimeout(paint);
}

// `screen` is the page's canvas.
function start(screen) {
  painter = new Painter(screen, art);
  // What the canvas shows may be the picture of a painter before it.
  painter.forgetFrame();
  // A phone that is short of memory may empty the canvas while the page is hidden.
  screen.addEventListener('contextrestored', () => {
    painter.forgetAll();
    repaintSoon();
  });
}

// A message with a number is answered with it once painted. It brings a frame, a new size or both.
function receive(data) {
  if (data.start) start(data.screen);
  if (data.art) art.setSprites(data.art);
  size = data.size ?? size;
  if (data.language) painter.setLanguage(data.language);
  if (data.frame) [frame, spare] = [data.frame, frame?.buffer];
  if (data.number) owed = data.number;
  // A new size is painted in the task that brings it, or the screen would show the canvas empty.
  if (data.frame || data.size) paint();
  else repaintSoon();
}

// Starts the painter, which sends its answers to `answer(message, transfer)`, sets its type in the
// font set `fonts` and reports what it cannot recover from to `fail`. With `inMemory`, none of its
// canvases is kept on the graphics processor. Gives the function that takes each of the page's
// messages. There is one painter to a page: started again, it forgets what it was sent, answers to
// the new port, and paints anew from the start message that follows, with the type and art it has.
export function startPainter(newPort) {
  const first = !port;
  port = newPort;
  if (port.inMemory) keepInMemory();
  [frame, size, owed, spare] = [null, null, 0, null];
  if (ready) port.answer({ ready });
  if (!first) return receive;
  const fail = (error) => port.fail(error);
  Promise.all([loadTypeface(port.fonts), art.load('street')]).then(() => {
    ready = true;
    port.answer({ ready });
    paint();
  }, fail);
  return receive;
}
