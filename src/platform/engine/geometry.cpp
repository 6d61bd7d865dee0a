/*
 * The less trivial parts of the geometry: clipping rectangles, and building, inverting and
 * bounding affine maps.
 */
#include "platform/engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace drovik {

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that lie apart give a negative width or height, which empty() also counts as empty.
  return FromEdges(std::max(left(), other.left()), std::max(bottom(), other.bottom()),
                   std::min(right(), other.right()), std::min(top(), other.top()));
}

Affine Affine::Place(Vec2 position, Vec2 scale, float degrees) {
  // Skips the trigonometry, so that unrotated objects get exact zeros in `b` and `c`.
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Vec2 Affine::Unapply(Vec2 p) const {
  const float determinant = a * d - b * c;
  if (determinant == 0) return {};
  const Vec2 offset = p - Vec2{tx, ty};
  return Vec2{d * offset.x - c * offset.y, a * offset.y - b * offset.x} / determinant;
}

Rect Affine::Bounds(const Rect& rect) const {
  // The absolute values add up how far both sides reach along each axis. A 4 by 2 box turned by 90
  // degrees gets a width of 2 and a height of 4.
  const Vec2 middle = Apply(rect.middle());
  return {middle.x, middle.y, std::abs(a) * rect.width + std::abs(c) * rect.height,
          std::abs(b) * rect.width + std::abs(d) * rect.height};
}

}  // namespace drovik
