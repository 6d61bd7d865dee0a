import { areaOf, isEmpty, overlaps, union } from './boxes.js';

// Each region is a pass over the frame, which costs about as much as painting this many pixels.
const PASS_PIXELS = 12_000;

// Calls `damage` with what was added, removed or reordered between two lists. All else is in both,
// in the same order, and so looks the same wherever none of those lie.
export function forEachChange(before, after, damage) {
  const places = new Map(before.map((item, place) => [item, place]));
  let next = 0;
  for (const item of after) {
    const place = before[next] === item ? next : places.get(item);
    if (place >= next) {
      for (; next < place; next++) damage(before[next]);
      next++;
    } else {
      damage(item);
    }
  }
  for (; next < before.length; next++) damage(before[next]);
}

// Adds a box to a list of regions that do not overlap, joining those that lie close together.
export function addRegion(regions, added) {
  if (isEmpty(added)) return;
  const near = regions.findIndex(
    (region) =>
      overlaps(region, added) ||
      areaOf(union(region, added)) < areaOf(region) + areaOf(added) + PASS_PIXELS,
  );
  if (near < 0) regions.push(added);
  else addRegion(regions, union(regions.splice(near, 1)[0], added));
}
