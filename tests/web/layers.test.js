// How the page shares frames out between the two canvases' painters, with painters that only
// note what they are sent and paint when told to.

import assert from 'node:assert/strict';
import test from 'node:test';
import { BackdropSplit } from '../../src/hosts/web/page/backdrop_split.js';
import { Layer } from '../../src/hosts/web/page/layer.js';

// A record as the painter reads it: length, key, kind and a number of its own.
const record = (key) => [5, 0, key, 1, key];
const MARK = [4, 0, 0, 3];

class FakePainter {
  // The keys of each frame that it was sent, and those of each sent ahead as { ahead }.
  sent = [];
  #last = 0;
  postMessage({ frame, ahead, number }) {
    if (frame) this.sent.push(keysOf(frame));
    if (ahead) this.sent.push({ ahead: keysOf(ahead) });
    if (frame || ahead) this.#last = number;
  }
  // Paints, or prepares, the last frame that it was sent.
  paint() {
    this.onmessage({ data: { painted: this.#last } });
  }
}

function keysOf(frame) {
  const keys = [];
  for (let at = 0; at < frame.length; at += frame[at]) keys.push(frame[at + 2]);
  return keys;
}

function twoLayers() {
  const painters = [new FakePainter(), new FakePainter()];
  const canvas = { transferControlToOffscreen: () => ({}) };
  let split = null;
  const layers = painters.map(
    (painter) =>
      new Layer(canvas, painter, {
        onPainted: () => split.painted(),
        onBeat: () => {},
        onError: assert.fail,
      }),
  );
  split = new BackdropSplit(...layers);
  const show = (...records) => split.show(new Float32Array(records.flat()));
  const paintBoth = () => painters.forEach((painter) => painter.paint());
  const last = () => painters.map(({ sent }) => sent.at(-1));
  return { painters, show, paintBoth, last };
}

test('the upper canvas takes what comes after the last end of a backdrop, once it can', () => {
  const { painters, show, paintBoth, last } = twoLayers();
  // Until the upper one has painted, the lower one paints everything.
  show(record(1), MARK, record(2));
  assert.deepEqual(last(), [[1, 0, 2], undefined]);
  painters[0].paint();
  assert.deepEqual(last(), [[1, 0, 2], []]);
  painters[1].paint();

  // The lower one paints everything until the upper one has made ready what lies over the end.
  show(record(1), MARK, record(2), MARK, record(3), record(4));
  assert.deepEqual(last(), [[1, 0, 2, 0, 3, 4], { ahead: [3, 4] }]);
  paintBoth();
  show(record(1), MARK, record(2), MARK, record(3), record(5));
  assert.deepEqual(last(), [[1, 0, 2], [3, 5]]);
  paintBoth();

  // With no backdrop, what was above goes below, and the upper one is emptied once it shows.
  show(record(3), record(5));
  assert.deepEqual(last(), [[3, 5], [3, 5]]);
  painters[0].paint();
  assert.deepEqual(last(), [[3, 5], []]);
});

test('both paint the same frames, and a layer is sent only what changed for it', () => {
  const { painters, show, paintBoth, last } = twoLayers();
  show(record(1));
  paintBoth();
  show(record(1), MARK, record(2));
  paintBoth();

  show(record(3), MARK, record(4));
  // While the lower one paints, newer frames wait, and only the newest of them is sent.
  painters[1].paint();
  show(record(5), MARK, record(6));
  show(record(7), MARK, record(8));
  assert.deepEqual(last(), [[3], [4]]);
  painters[0].paint();
  assert.deepEqual(last(), [[7], [8]]);
  paintBoth();

  // The lower one's part is as before, so it is not sent again, and the next frame waits only
  // for the upper one.
  const sentBelow = painters[0].sent.length;
  show(record(7), MARK, record(9));
  show(record(10), MARK, record(9));
  assert.deepEqual(last(), [[7], [9]]);
  assert.equal(painters[0].sent.length, sentBelow);
  painters[1].paint();
  assert.deepEqual(last(), [[10], [9]]);
});
