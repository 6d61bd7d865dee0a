// The painter's own modules, run in Chromium straight from the sources.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { serve } from '../../tools/web/server.js';
import { launchBrowser, ROOT } from './phone.js';

function filesUnder(folder) {
  return fs
    .readdirSync(`${ROOT}/${folder}`, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? filesUnder(`${folder}/${entry.name}`) : `${folder}/${entry.name}`,
    );
}

async function openSources(context) {
  const site = await serve(ROOT, 0);
  context.after(() => site.close());
  const browser = await launchBrowser();
  context.after(() => browser.close());
  const page = await browser.newPage();
  await page.goto(`${site.url}package.json`);
  return page;
}

test("every sprite looks as in the browser's own SVG reader", async (context) => {
  const page = await openSources(context);
  const files = filesUnder('assets/art');
  const unlike = await page.evaluate(async (names) => {
    const { paintDrawing, readSvg } = await import('/src/hosts/web/page/painter/svg.js');
    const SIDE = 96;
    const pixelsOf = (paint) => {
      const canvas = new OffscreenCanvas(SIDE, SIDE).getContext('2d', { willReadFrequently: true });
      canvas.fillStyle = 'grey';
      canvas.fillRect(0, 0, SIDE, SIDE);
      paint(canvas);
      return canvas.getImageData(0, 0, SIDE, SIDE).data;
    };
    const found = [];
    for (const name of names) {
      const source = await (await fetch(name)).text();
      const image = new Image();
      image.src = `data:image/svg+xml,${encodeURIComponent(source)}`;
      await image.decode();
      const expected = pixelsOf((canvas) => canvas.drawImage(image, 0, 0, SIDE, SIDE));
      const painted = pixelsOf((canvas) => {
        const drawing = readSvg(source);
        const { left, top, right, bottom } = drawing.box;
        canvas.scale(SIDE / (right - left), SIDE / (bottom - top));
        canvas.translate(-left, -top);
        paintDrawing(canvas, drawing, 0xffffff);
      });
      const differing = painted.filter((value, at) => Math.abs(value - expected[at]) > 48).length;
      if (differing > painted.length / 100) found.push(name);
    }
    return found;
  }, files);
  assert.ok(files.length > 0);
  assert.deepEqual(unlike, []);
});

test('repainting what changed gives the same picture as painting everything', async (context) => {
  const page = await openSources(context);
  const wrong = await page.evaluate(async () => {
    const { Painter } = await import('/src/hosts/web/page/painter/painter.js');
    let seed = 1;
    const below = (limit) => (seed = (seed * 48271) % 0x7fffffff) % limit;
    let key = 0;
    // A plain rectangle, opaque or not, as frame_encoding.h lays it out.
    const newRecord = () => {
      const clip = below(4) ? [0, 0, 600, 1024] : [100, 200, 400, 700];
      const color = [below(2 ** 24), below(2) ? 1 : 0.5];
      const rect = [0, 0, 20 + below(300), 20 + below(300)];
      return [
        21,
        0,
        ++key,
        0,
        1,
        0,
        0,
        1,
        below(600) - 50,
        below(1024) - 50,
        ...clip,
        ...color,
        ...rect,
        0,
      ];
    };
    const canvases = [0, 1].map(() => new OffscreenCanvas(300, 512));
    const [patched, whole] = canvases.map((canvas) => new Painter(canvas, null));
    const records = Array.from({ length: 20 }, newRecord);
    const place = () => below(records.length);
    const changes = [
      () => records.splice(place(), 0, newRecord()),
      () => records.splice(place(), 0, records[place()]),
      () => records.splice(place(), 0, ...records.splice(place(), 1)),
      () => records.splice(place(), 1),
    ];
    const wrong = [];
    patched.forgetFrame();
    for (let count = 0; count < 200; count++) {
      for (let left = below(4); left >= 0; left--) changes[below(changes.length)]();
      whole.forgetFrame();
      for (const painter of [patched, whole]) painter.paint(new Float32Array(records.flat()));
      const [a, b] = canvases.map(
        (canvas) => canvas.getContext('2d').getImageData(0, 0, 300, 512).data,
      );
      if (a.some((value, at) => Math.abs(value - b[at]) > 2)) wrong.push(count);
    }
    return wrong;
  });
  assert.deepEqual(wrong, []);
});

// A fever's worth of frames of pictures that turn: a picture hung askew, a figure that bounces
// through the same few poses, a spark that grows while its turn holds, and rays that keep turning
// under them all, painted by a painter. Gives how often, in the last frames, a picture was drawn
// turned or a glow shaded, and how the last frame differs from its shapes painted where they are:
// the share of its pixels' channels that differ much, and the mean difference.
function paintTurningPictures(page) {
  const names = ['tapping/rays', 'pictures/picture1', 'figures/drovik20', 'tapping/spark'];
  return page.evaluate(async (files) => {
    const { Painter } = await import('/src/hosts/web/page/painter/painter.js');
    const { paintDrawing, readSvg } = await import('/src/hosts/web/page/painter/svg.js');
    const load = async (name) => readSvg(await (await fetch(`/assets/art/${name}.svg`)).text());
    const drawings = await Promise.all(files.map(load));
    const art = {
      picture: (sprite, tint) => ({
        key: sprite,
        box: drawings[sprite - 1].box,
        shapeCount: drawings[sprite - 1].shapes.length,
        paint: (context) => paintDrawing(context, drawings[sprite - 1], tint),
      }),
    };
    const [WIDTH, HEIGHT, FRAMES, WATCHED] = [600, 1024, 60, 10];
    // A record as frame_encoding.h lays it out, y up, and the map from the picture to the canvas.
    const keys = new Map();
    const sprite = (number, [x, y], size, degrees, scale = 1) => {
      const [cos, sin] = [Math.cos, Math.sin].map((f) => scale * f((degrees * Math.PI) / 180));
      const body = [1, cos, sin, -sin, cos, x, y, 0, 0, WIDTH, HEIGHT, 0xffffff, 1];
      body.push(-size / 2, -size / 2, size / 2, size / 2, number, 0, 0, 1, 1);
      const key = keys.get(body.join()) ?? keys.size + 1;
      keys.set(body.join(), key);
      const { box } = drawings[number - 1];
      const toCanvas = new DOMMatrix([cos, -sin, sin, cos, x, HEIGHT - y])
        .scale(size / (box.right - box.left), size / (box.bottom - box.top))
        .translate(-(box.left + box.right) / 2, -(box.top + box.bottom) / 2);
      return { record: [25, 0, key, ...body], number, toCanvas };
    };
    const frameAt = (count) => [
      sprite(1, [300, 500], 700, -2.5 * count),
      sprite(2, [150, 750], 120, 3),
      sprite(3, [330, 420], 300, [1.6, 1.1, 0.6][count % 3], [1.05, 1.03, 1.01][count % 3]),
      sprite(4, [450, 700], 90, 34, 0.4 + 0.04 * (count % 18)),
    ];
    // Notes drawings turned and glows shaded on the painter's canvas, once `watching` is true.
    const real = new OffscreenCanvas(WIDTH, HEIGHT).getContext('2d', { willReadFrequently: true });
    const seen = { turned: 0, shaded: 0, watching: false };
    const context = new Proxy(real, {
      get(target, name) {
        const value = target[name];
        if (typeof value !== 'function') return value;
        return (...values) => {
          const { b, c } = target.getTransform();
          if (seen.watching && name === 'drawImage' && Math.abs(b) + Math.abs(c) > 1e-6) {
            seen.turned++;
          }
          if (seen.watching && name === 'createRadialGradient') seen.shaded++;
          return value.apply(target, values);
        };
      },
      set(target, name, value) {
        target[name] = value;
        return true;
      },
    });
    const painter = new Painter({ width: WIDTH, height: HEIGHT, getContext: () => context }, art);
    painter.forgetFrame();
    for (let count = 0; count < FRAMES; count++) {
      seen.watching = count >= FRAMES - WATCHED;
      painter.paint(new Float32Array(frameAt(count).flatMap(({ record }) => record)));
    }
    const plain = new OffscreenCanvas(WIDTH, HEIGHT).getContext('2d', { willReadFrequently: true });
    plain.fillStyle = '#1d1626';
    plain.fillRect(0, 0, WIDTH, HEIGHT);
    for (const { number, toCanvas } of frameAt(FRAMES - 1)) {
      plain.setTransform(toCanvas);
      paintDrawing(plain, drawings[number - 1], 0xffffff);
    }
    const [painted, expected] = [real, plain].map(
      (one) => one.getImageData(0, 0, WIDTH, HEIGHT).data,
    );
    let [far, sum] = [0, 0];
    for (let at = 0; at < painted.length; at++) {
      const difference = Math.abs(painted[at] - expected[at]);
      far += difference > 48;
      sum += difference;
    }
    return { ...seen, farShare: far / painted.length, mean: sum / painted.length };
  }, names);
}

test('steady or recurring turns are copied, and glows are not shaded again', async (context) => {
  const { turned, shaded } = await paintTurningPictures(await openSources(context));
  assert.deepEqual({ turned, shaded }, { turned: 0, shaded: 0 });
});

test('turned pictures look as their shapes do, painted turned', async (context) => {
  const { farShare, mean } = await paintTurningPictures(await openSources(context));
  assert.ok(farShare < 0.01, `${farShare} of the pixels differ much`);
  assert.ok(mean < 1.5, `they differ by ${mean} on average`);
});
