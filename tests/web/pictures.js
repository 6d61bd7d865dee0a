// The share of two PNG pictures that clearly differs. Each is { png, place }, where the optional
// place is the game's part of it. They are compared as the mean colours of a grid's cells, which
// forgives how edges were smoothed. `page` lends its decoder.
export function shareThatDiffers(page, ...pictures) {
  const compare = async (encoded) => {
    const [COLUMNS, ROWS, CELL, TOLERANCE] = [75, 128, 8, 32];
    const readCells = async ({ text, place }) => {
      const bitmap = await createImageBitmap(
        await (await fetch(`data:image/png;base64,${text}`)).blob(),
      );
      const { x = 0, y = 0, width, height } = place ?? bitmap;
      const context = new OffscreenCanvas(COLUMNS * CELL, ROWS * CELL).getContext('2d');
      context.drawImage(bitmap, x, y, width, height, 0, 0, COLUMNS * CELL, ROWS * CELL);
      return Array.from({ length: COLUMNS * ROWS }, (_, cell) => {
        const left = (cell % COLUMNS) * CELL;
        const { data } = context.getImageData(left, Math.floor(cell / COLUMNS) * CELL, CELL, CELL);
        const mean = [0, 0, 0, 0];
        data.forEach((value, at) => (mean[at % 4] += value / CELL ** 2));
        return mean;
      });
    };
    const [a, b] = await Promise.all(encoded.map(readCells));
    const differs = (mean, cell) =>
      mean.some((value, i) => Math.abs(value - b[cell][i]) > TOLERANCE);
    return a.filter(differs).length / a.length;
  };
  return page.evaluate(
    compare,
    pictures.map(({ png, place }) => ({ text: png.toString('base64'), place })),
  );
}
