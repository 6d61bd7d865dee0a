#pragma once

#include <cmath>

namespace drovik {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // The direction alone, or zero for a vector too short to have one.
  Vec2 Unit() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

constexpr float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}

// An upright rectangle, given by its middle and its size. y points up.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect FromEdges(float left, float bottom, float right, float top) {
    return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
  }

  constexpr Vec2 middle() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr float left() const { return x - width / 2; }
  constexpr float right() const { return x + width / 2; }
  constexpr float bottom() const { return y - height / 2; }
  constexpr float top() const { return y + height / 2; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr Rect Inset(float by) const { return {x, y, width - 2 * by, height - 2 * by}; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr bool Overlaps(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine Place(Vec2 position, Vec2 scale, float degrees);

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The point that Apply maps to `p`; the origin when the map has collapsed.
  Vec2 Unapply(Vec2 p) const;
  // The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;

  // Applies `inner` first.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    const Vec2 origin = outer.Apply({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

// The whole screen in world coordinates, whose origin is the bottom left corner.
inline constexpr Rect kCanvas{300, 512, 600, 1024};

}  // namespace drovik
