#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/geometry.h"

namespace drovik {

// Maps the canvas to the middle of a surface whose y points down, as large as it fits.
inline Affine Letterbox(int width, int height) {
  const Vec2 surface{static_cast<float>(width), static_cast<float>(height)};
  const float scale = std::min(surface.x / kCanvas.width, surface.y / kCanvas.height);
  const Vec2 margin = (surface - kCanvas.size() * scale) / 2;
  return {scale, 0, 0, -scale, std::round(margin.x), surface.y - std::round(margin.y)};
}

}  // namespace drovik
