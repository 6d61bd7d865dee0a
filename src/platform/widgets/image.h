#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/graphic.h"
#include "platform/ports/display.h"

namespace drovik {

// The name of a picture: its path under the art folder, without the ending.
using Sprite = std::string;

// A rounded slab, which is what panels, rows, buttons and gauges are made of.
struct Slab {
  Color fill;
  float radius = 0;
  float outline = 0;
  Color outline_color = kBlack;
  float lip = 0;       // a darker band along the bottom
  bool gloss = false;  // a highlight along the top
};

// A sprite or a slab in its object's box. `color` tints the sprite, or the slab's fill.
class Image final : public Graphic {
 public:
  enum class Fit : std::uint8_t { KeepShape, Stretch, NineSlice };
  enum class FillFrom : std::uint8_t { Left, Bottom };

  explicit Image(Sprite sprite) : sprite_(std::move(sprite)) {}
  explicit Image(const Slab& shape) : slab(shape) {}

  std::optional<Slab> slab;
  Fit fit = Fit::KeepShape;
  float border = 0;  // of a nine-slice: how much of each edge keeps its natural size
  // How much of it is drawn, from 0 to 1.
  float fill = 1;
  FillFrom fill_from = FillFrom::Left;

  const Sprite& sprite() const { return sprite_; }
  // An empty name draws nothing.
  void SetSprite(const Sprite& sprite);

  // Reports a sprite that does not exist.
  const std::optional<SpriteInfo>& sprite_info() const;
  void Draw(const Pen& pen, DrawList& list) const override;

 private:
  Rect FilledPart(const Rect& whole) const;
  void DrawSlab(const Slab& shape, DrawCommand command, DrawList& list) const;
  void DrawNineSlice(Vec2 natural, DrawCommand command, DrawList& list) const;

  Sprite sprite_;
  mutable std::optional<SpriteInfo> info_;
  mutable bool looked_up_ = false;
};

}  // namespace drovik
