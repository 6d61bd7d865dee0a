#pragma once

#include <optional>

#include "hosts/desktop/desktop_display.h"
#include "hosts/desktop/graphics/batch.h"
#include "hosts/desktop/graphics/glyph_atlas.h"
#include "hosts/desktop/graphics/placement.h"
#include "hosts/desktop/graphics/sprite_painter.h"
#include "hosts/desktop/graphics/stillness.h"

namespace drovik {

// Draws a draw list with SDL, at the real resolution of whatever it draws on.
class Renderer final {
 public:
  enum class Motion : std::uint8_t {
    Animated,  // one frame of many
    Still,     // a picture on its own, in which everything counts as resting
  };

  Renderer(SDL_Renderer* sdl, DesktopDisplay& display)
      : sdl_(sdl),
        display_(display),
        sprites_(sdl, display),
        batch_(sdl, [this] { sprites_.FillTextures(); }) {}

  // Covers the whole target. `view` maps the canvas to its pixels.
  void Draw(const DrawList& list, const Affine& view, Motion motion = Motion::Animated);

  const SpritePainter& sprites() const { return sprites_; }

 private:
  void Paint(const DrawCommand& command, const Affine& view, Motion motion);
  Placement Place(const DrawCommand& command, const Affine& view, Motion motion);

  SDL_Renderer* sdl_;
  DesktopDisplay& display_;
  SpritePainter sprites_;
  Batch batch_;
  std::optional<GlyphAtlas> atlas_;
  Stillness stillness_;
};

}  // namespace drovik
