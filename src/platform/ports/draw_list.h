#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/geometry.h"

namespace drovik {

using SpriteId = int;

// Bold is the regular face, thickened; both have the same advances.
enum class Typeface : std::uint8_t { Regular, Bold };

struct PlacedGlyph {
  char32_t code = 0;
  Vec2 pen;        // the left end of its baseline
  float size = 0;  // the em
  Color color;
  Typeface typeface = Typeface::Regular;
};

// One thing to draw. Places and lengths are in its own units, which `transform` takes to the
// canvas.
struct DrawCommand {
  enum class Kind : std::uint8_t { RoundRect, Sprite, Glyphs };

  Kind kind = Kind::RoundRect;
  Affine transform;
  Rect clip = kCanvas;  // on the canvas
  // RoundRect: the fill. Sprite and Glyphs: multiplies their own colours.
  Color color;

  // RoundRect and Sprite: where it goes.
  Rect rect;
  // RoundRect: at most half the shorter side.
  float radius = 0;

  SpriteId sprite = 0;
  // The share of the sprite that goes into `rect`, from (0, 0) at its bottom left to (1, 1).
  Rect source{0.5f, 0.5f, 1, 1};

  // Valid until the next frame. All outlines lie under all fills.
  std::span<const PlacedGlyph> glyphs;
  float outline_width = 0;
  Color outline_color;  // not multiplied by `color`
};

// A frame's picture, from back to front.
using DrawList = std::vector<DrawCommand>;

}  // namespace drovik
