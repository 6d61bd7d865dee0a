// The painter's canvases. Where the page copies what is painted, they are all kept in memory rather
// than on the graphics processor, since the browser that needs it dies now and then inside its
// graphics driver while it moves pictures between them.
let inMemory = false;

export function keepInMemory() {
  inMemory = true;
}

export function context2d(canvas, options = {}) {
  return canvas.getContext('2d', { ...options, willReadFrequently: inMemory });
}
