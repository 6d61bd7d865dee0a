// How the page shares frames out between the two canvases' painters and puts their pictures on the
// page, with painters that only note what they are sent and answer when told to.

import assert from 'node:assert/strict';
import test from 'node:test';
import { BackdropSplit } from '../../src/hosts/web/page/backdrop_split.js';
import { Layer } from '../../src/hosts/web/page/layer.js';

// A record as the painter reads it: length, key, kind and a number of its own.
const record = (key) => [5, 0, key, 1, key];
const MARK = [4, 0, 0, 3];

function keysOf(frame) {
  const keys = [];
  for (let at = 0; at < frame.length; at += frame[at]) keys.push(frame[at + 2]);
  return keys;
}

class FakePainter {
  // The keys of each frame that it was sent, and those of each sent ahead as { ahead }.
  sent = [];
  last = 0;

  constructor(name) {
    this.name = name;
  }

  postMessage({ frame, ahead, number }) {
    if (frame) [this.sent, this.last] = [[...this.sent, keysOf(frame)], number];
    if (ahead) this.sent.push({ ahead: keysOf(ahead) });
  }

  ready() {
    this.onmessage({ data: { ready: true } });
  }

  // Answers about the frame `number`, the last one sent unless told otherwise, with a patch named
  // after it.
  paint(number = this.last) {
    this.onmessage({ data: { painted: number, patches: [this.#patch(`${number}`)] } });
  }

  repaint(number = this.last) {
    this.onmessage({ data: { repainted: true, patches: [this.#patch(`${number} again`)] } });
  }

  prepared() {
    this.onmessage({ data: { prepared: true } });
  }

  #patch(name) {
    return {
      x: 0,
      y: 0,
      bitmap: { name: `${this.name} ${name}`, width: 1, height: 1, close() {} },
    };
  }
}

// What the page shows: for each canvas, the patch drawn last and whether it is hidden.
function fakeCanvas(name, page) {
  return {
    style: {
      set visibility(value) {
        page[name].hidden = value === 'hidden';
      },
    },
    getContext: () => ({ clearRect() {}, drawImage: (patch) => (page[name].picture = patch) }),
  };
}

function twoLayers() {
  const page = { below: {}, above: {} };
  const painters = [new FakePainter('below'), new FakePainter('above')];
  let split = null;
  const layers = painters.map(
    (painter) =>
      new Layer(fakeCanvas(painter.name, page), painter, {
        onPainted: () => split.painted(layers[painters.indexOf(painter)]),
        onRepainted: () => split.repainted(layers[painters.indexOf(painter)]),
        onPrepared: () => split.prepared(),
        onError: assert.fail,
      }),
  );
  split = new BackdropSplit(...layers, () => {});
  layers[1].hidden = true;
  painters.forEach((painter) => painter.ready());
  const show = (...records) => split.show(new Float32Array(records.flat()));
  const paintBoth = () => painters.forEach((painter) => painter.paint());
  const last = () => painters.map(({ sent }) => sent.at(-1));
  // What the page shows, as the pictures' names, with none for a hidden canvas.
  const seen = () =>
    Object.values(page).map(({ picture, hidden }) => (hidden ? null : (picture?.name ?? null)));
  return { painters, show, paintBoth, last, seen };
}

test('the upper canvas takes what comes after the last end of a backdrop, once it can', () => {
  const { painters, show, paintBoth, last, seen } = twoLayers();
  show(record(1));
  painters[0].paint();
  assert.deepEqual(seen(), ['below 1', null]);

  // The lower one paints everything until the upper one has made ready what lies over the end.
  show(record(1), MARK, record(2), MARK, record(3), record(4));
  assert.deepEqual(last(), [[1, 0, 2, 0, 3, 4], { ahead: [3, 4] }]);
  painters[0].paint();
  painters[1].prepared();
  show(record(1), MARK, record(2), MARK, record(3), record(5));
  assert.deepEqual(last(), [
    [1, 0, 2],
    [3, 5],
  ]);
  paintBoth();
  assert.deepEqual(seen(), ['below 3', 'above 1']);

  // With no backdrop, what was above goes below, and the upper one is emptied and hidden.
  show(record(3), record(5));
  assert.deepEqual(last(), [[3, 5], []]);
  paintBoth();
  assert.deepEqual(seen(), ['below 4', null]);
});

test('a frame is shown only once every layer that it went to has painted it, all at once', () => {
  const { painters, show, paintBoth, last, seen } = twoLayers();
  show(record(1), MARK, record(2));
  painters[0].paint();
  painters[1].prepared();
  show(record(1), MARK, record(3));
  assert.deepEqual(last(), [[1], [3]]);
  // As the rays come, the figures stay below until they are painted above.
  painters[0].paint();
  assert.deepEqual(seen(), ['below 1', null]);
  painters[1].paint();
  assert.deepEqual(seen(), ['below 2', 'above 1']);

  // As they go, the figures stay above until they are painted below.
  show(record(4));
  painters[1].paint();
  assert.deepEqual(seen(), ['below 2', 'above 1']);
  painters[0].paint();
  assert.deepEqual(seen(), ['below 3', null]);
});

test('frames wait for a painter that paints, and only the newest of them is sent', () => {
  const { painters, show, paintBoth, last } = twoLayers();
  show(record(1), MARK, record(2));
  painters[0].paint();
  painters[1].prepared();
  show(record(3), MARK, record(4));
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

test('every patch is shown in the order painted, but an answer about another frame never stands for the newest one', () => {
  const { painters, show, last, seen } = twoLayers();
  show(record(1), MARK, record(2));
  painters[0].paint();
  painters[1].prepared();
  show(record(1), MARK, record(3));
  painters[0].paint();
  painters[1].paint();
  assert.deepEqual(seen(), ['below 2', 'above 1']);

  // Art arrives in the upper painter after it has been sent the next frame: it repaints the one
  // that it showed, which goes on the page with the next.
  show(record(4), MARK, record(5));
  painters[1].repaint(1);
  painters[0].paint();
  assert.deepEqual(seen(), ['below 2', 'above 1']);
  painters[1].paint();
  assert.deepEqual(seen(), ['below 3', 'above 2']);

  // Answers about frames before the last are not waited for, and neither are repeated ones.
  show(record(6), MARK, record(7));
  painters[0].paint(2);
  painters[0].paint();
  painters[1].paint(1);
  painters[0].paint();
  assert.deepEqual(seen(), ['below 3', 'above 2']);
  painters[1].paint();
  assert.deepEqual(seen(), ['below 4', 'above 3']);

  // A repaint of the frame shown is shown at once; the frames go on after it.
  painters[1].repaint(3);
  assert.deepEqual(seen(), ['below 4', 'above 3 again']);
  show(record(8), MARK, record(7));
  assert.deepEqual(last(), [[8], [7]]);
});

test('an answer that never comes holds the frames back only for a while', (context) => {
  let now = 0;
  context.mock.method(performance, 'now', () => now);
  const { painters, show, last, seen } = twoLayers();
  show(record(1));
  show(record(2));
  assert.deepEqual(last(), [[1], undefined]);
  now += 5000;
  show(record(3));
  assert.deepEqual(last(), [[3], undefined]);
  // The late answer is shown with the next.
  painters[0].paint(1);
  assert.deepEqual(seen(), [null, null]);
  painters[0].paint();
  assert.deepEqual(seen(), ['below 2', null]);
});
