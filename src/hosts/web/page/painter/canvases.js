// The painter's canvases. Where the painter runs on the page, they are all kept in memory rather
// than on the graphics processor, the page's own among them, since the browser that needs it dies
// now and then while it shows a canvas kept there.
let inMemory = false;

export function keepInMemory() {
  inMemory = true;
}

export function context2d(canvas, options = {}) {
  return canvas.getContext('2d', { ...options, willReadFrequently: inMemory });
}
