#pragma once

#include <optional>
#include <vector>

#include "hosts/desktop/desktop_display.h"
#include "hosts/desktop/graphics/batch.h"
#include "hosts/desktop/graphics/damage.h"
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
  // Draws over the last picture, which must still be on the same target, only where this one
  // differs from it. Gives where that is: nowhere when nothing changed. With `hold_drift`, changes
  // that are only things drifting by less than a pixel are left for a later frame, and nothing is
  // drawn.
  const std::vector<SDL_Rect>& DrawChanges(const DrawList& list, const Affine& view,
                                           bool hold_drift);
  // The next DrawChanges covers the whole target, whose pixels are gone.
  void ForgetPicture() { damage_.Forget(); }

  const SpritePainter& sprites() const { return sprites_; }

 private:
  // A command that can be seen, ready to be painted wherever it is needed.
  struct Prepared {
    const DrawCommand* command;
    SDL_Rect clip;
    Placement placement;
    SDL_Rect bounds;
  };

  const std::vector<SDL_Rect>& DrawOver(const DrawList& list, const Affine& view, Motion motion,
                                        bool hold_drift);
  void Prepare(const DrawList& list, const Affine& view, Motion motion);
  void Paint(Batch& batch, const Prepared& prepared);
  // With the surround.
  void Cover(const SDL_Rect& area);
  void Repaint(const SDL_Rect& area);
  Placement Place(const DrawCommand& command, const Affine& view, Motion motion);

  SDL_Renderer* sdl_;
  DesktopDisplay& display_;
  SpritePainter sprites_;
  Batch batch_;
  Batch measure_{nullptr, [] {}};
  Damage damage_;
  std::vector<Prepared> prepared_;
  std::vector<Footprint> footprints_;
  float canvas_scale_ = 1;
  std::optional<GlyphAtlas> atlas_;
  Stillness stillness_;
};

}  // namespace drovik
