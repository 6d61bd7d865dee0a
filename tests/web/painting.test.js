// How the page sends frames to the painter, with a painter that only notes what it is sent and
// answers when told to.

import assert from 'node:assert/strict';
import test from 'node:test';
import { PATIENCE_MS, Painting } from '../../src/hosts/web/page/painting.js';

// A record as the painter reads it: length and key.
const record = (key) => [3, 0, key];

class FakePainter {
  // The keys of each frame that it was sent.
  sent = [];
  // Each size that it was sent, with the keys of the frame that came with it, if any.
  sizes = [];
  last = 0;

  postMessage({ frame, size, number }) {
    const keys = [];
    for (let at = 0; at < frame?.length; at += frame[at]) keys.push(frame[at + 2]);
    if (frame) this.sent.push(keys);
    if (size) this.sizes.push([size.width, ...keys]);
    if (number) this.last = number;
  }

  ready() {
    this.onmessage({ data: { ready: true } });
  }

  // Answers about the frame `number`, the last one sent unless told otherwise.
  answer(number = this.last) {
    this.onmessage({ data: { painted: number } });
  }
}

function painting() {
  const painter = new FakePainter();
  let shown = 0;
  let stalls = 0;
  const link = new Painting(painter, {
    start: {},
    onShown: () => shown++,
    onError: assert.fail,
    onStall: () => stalls++,
  });
  const show = (...records) => link.show(new Float32Array(records.flat()));
  const resize = (width) => link.resize({ width, height: width * 2 });
  return { painter, show, resize, shownCount: () => shown, stallCount: () => stalls };
}

// The painter is never overdue unless a test says that time has passed.
test.beforeEach((context) => context.mock.timers.enable({ apis: ['setTimeout'] }));

test('frames wait for the painter, and only the newest of them is sent', () => {
  const { painter, show } = painting();
  // A painter that is still starting is sent every frame, and paints the newest that it has.
  show(record(1));
  show(record(2));
  painter.ready();
  show(record(3));
  show(record(4));
  show(record(5));
  assert.deepEqual(painter.sent, [[1], [2]]);
  painter.answer();
  assert.deepEqual(painter.sent.at(-1), [5]);

  // The same frame is not sent again, and the next one goes at once.
  painter.answer();
  show(record(5));
  assert.equal(painter.sent.length, 3);
  show(record(6));
  assert.deepEqual(painter.sent.at(-1), [6]);
});

test('no answer but the one about the newest frame stands for it', () => {
  const { painter, show, shownCount } = painting();
  painter.ready();
  show(record(1));
  show(record(2));
  painter.answer();
  assert.deepEqual(painter.sent.at(-1), [2]);

  // An answer about a frame before the last is not waited for, and neither is a repeated one.
  show(record(3));
  painter.answer(1);
  assert.deepEqual(painter.sent.at(-1), [2]);
  painter.answer(2);
  assert.deepEqual(painter.sent.at(-1), [3]);
  painter.answer(2);
  show(record(4));
  assert.deepEqual(painter.sent.at(-1), [3]);
  painter.answer();
  assert.deepEqual(painter.sent.at(-1), [4]);
  assert.equal(shownCount(), 3);
});

test('sizes wait like frames, and only the newest goes, with the next frame', () => {
  const { painter, show, resize } = painting();
  // Before the first frame, a size is only noted.
  resize(100);
  painter.ready();
  show(record(1));
  assert.deepEqual(painter.sizes, [[100]]);
  resize(200);
  resize(300);
  show(record(2));
  painter.answer();
  assert.deepEqual(painter.sizes.at(-1), [300, 2]);
  // With no new frame, the painter repaints the one that it has.
  painter.answer();
  resize(400);
  assert.deepEqual(painter.sizes.at(-1), [400]);
  painter.answer();
  show(record(2));
  assert.equal(painter.sent.length, 2);
});

// A painting whose painter is ready, with a clock that moves only when told.
function timed(context) {
  let now = 0;
  context.mock.method(performance, 'now', () => now);
  const link = painting();
  link.painter.ready();
  const later = (milliseconds) => {
    for (let step = 0; step < milliseconds; step += 10) {
      now += 10;
      context.mock.timers.tick(10);
    }
  };
  // The page is stopped, and its timers with it.
  const frozen = (milliseconds) => (now += milliseconds);
  return { ...link, later, frozen };
}

test('a painter whose answer is overdue is reported, once', (context) => {
  const { painter, show, stallCount, later, frozen } = timed(context);
  for (let key = 1; key <= 4; key++) {
    show(record(key));
    later(PATIENCE_MS * 0.3);
    painter.answer();
  }
  // A page that was stopped for a while, as a phone does with one that it hides, waits again.
  show(record(5));
  frozen(PATIENCE_MS * 10);
  later(PATIENCE_MS * 0.9);
  // Frames that wait do not put the time off.
  show(record(6));
  assert.equal(stallCount(), 0);
  later(PATIENCE_MS * 1.2);
  assert.equal(stallCount(), 1);
  later(PATIENCE_MS * 5);
  assert.equal(stallCount(), 1);
  assert.deepEqual(painter.sent.at(-1), [5]);
});

test('a painter is given longer for its first answer, and after a slow one', (context) => {
  const { painter, show, stallCount, later } = timed(context);
  // The first answer makes every raster.
  show(record(1));
  later(PATIENCE_MS * 5);
  painter.answer();
  show(record(2));
  later(PATIENCE_MS * 0.9);
  painter.answer();
  show(record(3));
  later(PATIENCE_MS * 2);
  assert.equal(stallCount(), 0);
  later(PATIENCE_MS);
  assert.equal(stallCount(), 1);
});
