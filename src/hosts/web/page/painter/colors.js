export const WHITE = 0xffffff;

// The style of 0xrrggbb multiplied by `tint`.
export function styleOf(rgb, alpha = 1, tint = WHITE) {
  const channel = (shift) => Math.round((((rgb >> shift) & 255) * ((tint >> shift) & 255)) / 255);
  return `rgba(${channel(16)},${channel(8)},${channel(0)},${alpha})`;
}

// Gives a canvas gradient its stops, each [offset, 0xrrggbb, opacity], multiplied by `tint`.
export function addStops(gradient, stops, tint) {
  for (const [offset, rgb, alpha] of stops) {
    gradient.addColorStop(offset, styleOf(rgb, alpha, tint));
  }
}
