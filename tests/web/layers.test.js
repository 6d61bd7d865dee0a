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
  frames = [];
  postMessage({ frame, number }) {
    if (frame) this.frames.push({ keys: keysOf(frame), number });
  }
  // Paints the last frame that it was sent.
  paint() {
    this.onmessage({ data: { painted: this.frames.at(-1).number } });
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
  const sent = () => painters.map(({ frames }) => frames.map(({ keys }) => keys));
  return { painters, show, sent };
}

test('the upper canvas takes what comes after the last end of a backdrop', () => {
  const { painters, show, sent } = twoLayers();
  // Until the upper one has painted, the lower one paints everything.
  show(record(1), MARK, record(2));
  assert.deepEqual(sent(), [[[1, 0, 2]], [[]]]);
  painters.forEach((painter) => painter.paint());

  show(record(1), MARK, record(2), MARK, record(3), record(4));
  assert.deepEqual(sent()[0].at(-1), [1, 0, 2]);
  assert.deepEqual(sent()[1].at(-1), [3, 4]);
  painters.forEach((painter) => painter.paint());

  // With no backdrop, what was above goes below, and the upper one is emptied.
  show(record(3), record(4));
  assert.deepEqual(sent()[0].at(-1), [3, 4]);
  assert.deepEqual(sent()[1].at(-1), []);
});

test('both paint the same frames, and a layer is sent only what changed for it', () => {
  const { painters, show, sent } = twoLayers();
  show(record(1));
  painters.forEach((painter) => painter.paint());

  show(record(2), MARK, record(3));
  // While the lower one paints, newer frames wait, and only the newest of them is sent.
  painters[1].paint();
  show(record(4), MARK, record(5));
  show(record(6), MARK, record(7));
  assert.deepEqual(sent(), [
    [[1], [2]],
    [[], [3]],
  ]);
  painters[0].paint();
  assert.deepEqual(sent(), [
    [[1], [2], [6]],
    [[], [3], [7]],
  ]);
  painters.forEach((painter) => painter.paint());

  // The lower one's part is as before, so it is not sent again, and the next frame waits only
  // for the upper one.
  show(record(6), MARK, record(8));
  show(record(9), MARK, record(8));
  assert.deepEqual(sent(), [
    [[1], [2], [6]],
    [[], [3], [7], [8]],
  ]);
  painters[1].paint();
  assert.deepEqual(sent(), [
    [[1], [2], [6], [9]],
    [[], [3], [7], [8]],
  ]);
});
