// Every picture that Chromium puts on the screen, as its screencast gives them: what a player
// sees, as the browser composited it, rather than what the painter made.

// Small enough to be sent as fast as frames are shown, large enough to tell a button from the street.
const SIZE = { maxWidth: 300, maxHeight: 650 };
const CANVAS = { width: 600, height: 1024 };

// Runs `play(frames)`, and gives every frame shown meanwhile, in order, as { jpeg, time, size }
// with the time in seconds and the page's [width, height] in points. `play` sees them come.
export async function recordFrames({ session }, play) {
  const frames = [];
  const onFrame = ({ data, metadata, sessionId }) => {
    const size = [metadata.deviceWidth, metadata.deviceHeight];
    frames.push({ jpeg: data, time: metadata.timestamp, size });
    session.send('Page.screencastFrameAck', { sessionId }).catch(() => {});
  };
  session.on('Page.screencastFrame', onFrame);
  await session.send('Page.startScreencast', { format: 'jpeg', quality: 90, ...SIZE });
  try {
    await play(frames);
  } finally {
    await session.send('Page.stopScreencast');
    session.off('Page.screencastFrame', onFrame);
  }
  return frames;
}

// What each frame shows of the game's canvas, whose place on the page is `canvas`: `cells(column,
// row)`, the colour [r, g, b] of a cell of a grid of [columns, rows] from the top left, as the
// picture scaled down to the grid gives it, and `column`, the colour of each of its pixels down
// the canvas at `across` of the game's units from its left. A `page` of its own decodes them.
export async function readFrames(page, frames, { canvas, pageWidth }, [columns, rows], across) {
  const read = [];
  // A page can decode only so many pictures in one go.
  for (let at = 0; at < frames.length; at += 100) {
    const batch = frames.slice(at, at + 100).map(({ jpeg }) => jpeg);
    const place = { canvas, pageWidth, columns, rows, across, CANVAS };
    for (const { cells, column } of await page.evaluate(readBatch, { batch, ...place })) {
      const [grid, line] = [cells, column].map((text) => Buffer.from(text, 'base64'));
      read.push({
        cells: (x, y) => [...grid.subarray((y * columns + x) * 4, (y * columns + x) * 4 + 3)],
        column: Array.from({ length: line.length / 4 }, (_, y) => [
          ...line.subarray(y * 4, y * 4 + 3),
        ]),
      });
    }
  }
  return read;
}

// Each picture's pixels come back as base64, which is quicker to pass than arrays of numbers.
async function readBatch({ batch, canvas, pageWidth, columns, rows, across, CANVAS }) {
  const contextOf = (width, height) => {
    const context = new OffscreenCanvas(width, height).getContext('2d', {
      willReadFrequently: true,
    });
    context.imageSmoothingQuality = 'high';
    return context;
  };
  const base64 = (context) => {
    const { data } = context.getImageData(0, 0, context.canvas.width, context.canvas.height);
    let text = '';
    for (const byte of data) text += String.fromCharCode(byte);
    return btoa(text);
  };
  const cells = contextOf(columns, rows);
  let line = null;
  const decode = async (jpeg) =>
    createImageBitmap(await (await fetch(`data:image/jpeg;base64,${jpeg}`)).blob());
  const read = [];
  for (const bitmap of await Promise.all(batch.map(decode))) {
    // The screencast scales the page down to its own size.
    const scale = bitmap.width / pageWidth;
    const [x, y, width, height] = ['x', 'y', 'width', 'height'].map((side) => canvas[side] * scale);
    cells.drawImage(bitmap, x, y, width, height, 0, 0, columns, rows);
    line ??= contextOf(1, Math.round(height));
    line.drawImage(bitmap, x + (across / CANVAS.width) * width, y, 1, height, 0, 0, 1, height);
    read.push({ cells: base64(cells), column: base64(line) });
  }
  return read;
}

// The share of each frame's pixels that are black, as an emptied canvas is.
export function blackShares(page, frames) {
  return page.evaluate(
    async (batch) => {
      const shares = [];
      for (const jpeg of batch) {
        const blob = await (await fetch(`data:image/jpeg;base64,${jpeg}`)).blob();
        const bitmap = await createImageBitmap(blob, { resizeWidth: 60, resizeHeight: 120 });
        const context = new OffscreenCanvas(60, 120).getContext('2d', { willReadFrequently: true });
        context.drawImage(bitmap, 0, 0);
        const { data } = context.getImageData(0, 0, 60, 120);
        let black = 0;
        for (let at = 0; at < data.length; at += 4) {
          if (data[at] + data[at + 1] + data[at + 2] < 20) black++;
        }
        shares.push(black / (60 * 120));
      }
      return shares;
    },
    frames.map(({ jpeg }) => jpeg),
  );
}
