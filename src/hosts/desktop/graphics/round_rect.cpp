#include "hosts/desktop/graphics/round_rect.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace drovik {
namespace {

constexpr int kMostSteps = 32;

// Enough straight pieces to keep a quarter circle within a tenth of a pixel.
int CornerSteps(float radius_in_pixels) {
  const float steps = std::ceil(1.8f * std::sqrt(radius_in_pixels));
  return static_cast<int>(std::clamp(steps, 1.f, float{kMostSteps}));
}

Vec2 AtLeastZero(Vec2 v) {
  return {std::max(v.x, 0.f), std::max(v.y, 0.f)};
}

// Plain rectangles often tile, and soft edges would show as seams between them.
void PaintOnWholePixels(Batch& batch, const DrawCommand& command, const Affine& to_pixels) {
  const Rect box = to_pixels.Bounds(command.rect);
  batch.AddQuad({},
                {NearestPixel({box.left(), box.bottom()}), NearestPixel({box.right(), box.top()})},
                {}, ToBytes(command.color));
}

}  // namespace

void PaintRoundRect(Batch& batch, const DrawCommand& command, const Placement& placement) {
  batch.SetTexture(nullptr);
  const Rect& rect = command.rect;
  const Vec2 scale = placement.scale();
  const Vec2 pixels{rect.width * scale.x, rect.height * scale.y};
  if (command.radius <= 0 && placement.upright() && std::min(pixels.x, pixels.y) >= 4) {
    PaintOnWholePixels(batch, command, placement.to_pixels);
    return;
  }

  // A shape thinner than a pixel cannot be drawn any thinner, so it is drawn fainter.
  const float coverage = std::min(pixels.x, 1.f) * std::min(pixels.y, 1.f);
  const SDL_Color solid = ToBytes(command.color.WithAlpha(command.color.a * coverage));
  const SDL_Color clear{solid.r, solid.g, solid.b, 0};

  const float radius = std::clamp(command.radius, 0.f, std::min(rect.width, rect.height) / 2);
  const Vec2 half_pixel{0.5f / scale.x, 0.5f / scale.y};
  const Vec2 inner_radius = AtLeastZero(Vec2{radius, radius} - half_pixel);
  const Vec2 outer_radius = inner_radius + half_pixel * 2;
  const Vec2 corner = AtLeastZero(rect.size() / 2 - half_pixel) - inner_radius;

  const int steps = CornerSteps(radius * std::max(scale.x, scale.y));
  std::array<Vec2, kMostSteps + 1> arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / steps;
    arc[i] = {std::cos(angle), std::sin(angle)};
  }

  // Pairs of an inner and an outer vertex, anticlockwise from the right side of the top right
  // corner.
  int last = 0;
  for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    for (int i = 0; i <= steps; ++i) {
      const Vec2 direction = arc[side.x == side.y ? i : steps - i];
      const auto on_rim = [&](Vec2 radii) {
        const Vec2 offset{side.x * (corner.x + direction.x * radii.x),
                          side.y * (corner.y + direction.y * radii.y)};
        return placement.to_pixels.Apply(rect.middle() + offset);
      };
      last = batch.AddVertex(on_rim(inner_radius), solid, {});
      batch.AddVertex(on_rim(outer_radius), clear, {});
    }
  }

  const int count = 4 * (steps + 1);
  const auto inner = [&](int i) { return last - 2 * (count - 1 - i % count); };
  for (int i = 0; i < count; ++i) {
    batch.AddFace(inner(i), inner(i) + 1, inner(i + 1) + 1, inner(i + 1));
  }
  for (int i = 0; i < count / 2 - 1; ++i) {
    batch.AddFace(inner(i), inner(i + 1), inner(count - 2 - i), inner(count - 1 - i));
  }
}

}  // namespace drovik
