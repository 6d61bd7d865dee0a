#pragma once

#include <cmath>

#include "platform/engine/geometry.h"

namespace drovik {

// Where a draw command's own units land in the window.
struct Placement {
  Affine to_pixels;
  // It was in the same place a moment ago. What rests is moved onto whole pixels to be crisp; what
  // moves is not, to be smooth.
  bool resting = false;
  // It had the same size a moment ago, so a picture made for exactly this size will be used again.
  bool steady_size = false;

  // Pixels per unit, along each of its own axes.
  Vec2 scale() const {
    return {Vec2{to_pixels.a, to_pixels.b}.Length(), Vec2{to_pixels.c, to_pixels.d}.Length()};
  }
  bool upright() const { return std::abs(to_pixels.b) + std::abs(to_pixels.c) < 1e-4f; }
  bool snaps() const { return resting && upright(); }
};

// Halves always go the same way, so that a whole length stays the same wherever it starts.
inline Vec2 NearestPixel(Vec2 point) {
  return {std::floor(point.x + 0.501f), std::floor(point.y + 0.501f)};
}

}  // namespace drovik
