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
