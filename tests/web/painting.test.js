// How the page sends frames to the painter and copies what it paints, with a painter that only
// notes what it is sent and answers when told to.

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

  // Answers about the frame `number`, the last one sent unless told otherwise, with a patch named
  // after it.
  answer(number = this.last) {
    this.#patch(number, `${number}`);
  }

  // Repaints on its own, as when art arrives.
  repaint(name) {
    this.#patch(undefined, name);
  }

  #patch(painted, name) {
    const bitmap = { name, width: 1, height: 1, close() {} };
    this.onmessage({ data: { painted, width: 4, height: 4, patches: [{ x: 0, y: 0, bitmap }] } });
  }
}

function painting() {
  const painter = new FakePainter();
  const copied = [];
  const context = {
    canvas: { width: 0, height: 0 },
    clearRect() {},
    drawImage: ({ name }) => copied.push(name),
  };
  let shown = 0;
  let stalls = 0;
  const link = new Painting(painter, {
    start: {},
    canvas: { getContext: () => context },
    onShown: () => shown++,
    onError: assert.fail,
    onStall: () => stalls++,
  });
  const show = (...records) => link.show(new Float32Array(records.flat()));
  const resize = (width) => link.resize({ width, height: width * 2 });
  return { painter, show, resize, copied, shownCount: () => shown, stallCount: () => stalls };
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

test('every patch is copied in the order painted, but no other answer stands for the newest', () => {
  const { painter, show, copied, shownCount } = painting();
  painter.ready();
  show(record(1));
  show(record(2));
  // Art arrives, and the painter repaints its frame: copied at once, and nothing is sent.
  painter.repaint('again');
  assert.equal(painter.sent.length, 1);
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
  assert.deepEqual(copied, ['again', '1', '1', '2', '2', '3']);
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

test('a painter whose answer is overdue is reported, once', (context) => {
  let now = 0;
  context.mock.method(performance, 'now', () => now);
  const { painter, show, stallCount } = painting();
  painter.ready();
  const later = (milliseconds) => {
    now += milliseconds;
    context.mock.timers.tick(milliseconds);
  };
  // Each answer in time, however many frames go by.
  for (let key = 1; key <= 5; key++) {
    show(record(key));
    later(PATIENCE_MS * 0.9);
    painter.answer();
  }
  // A page that was stopped for a while, as a phone does with one that it hides, waits again.
  show(record(6));
  now += PATIENCE_MS * 10;
  context.mock.timers.tick(PATIENCE_MS);
  later(PATIENCE_MS * 0.9);
  // Frames that wait do not put the time off.
  show(record(7));
  assert.equal(stallCount(), 0);
  later(PATIENCE_MS * 0.2);
  assert.equal(stallCount(), 1);
  later(PATIENCE_MS * 5);
  assert.equal(stallCount(), 1);
  assert.deepEqual(painter.sent.at(-1), [6]);
});
