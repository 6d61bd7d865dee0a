#pragma once

#include <filesystem>

#include "hosts/desktop/graphics/sdl_handles.h"
#include "platform/engine/geometry.h"

namespace drovik {

// A resizable portrait window, with the canvas as large as fits in its middle.
class Window final {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Window(const std::filesystem::path& icon);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // From the canvas to the window's real pixels.
  Affine View() const;
  // `share` runs from (0, 0) at the window's top left to (1, 1).
  Vec2 ShareToCanvas(Vec2 share) const;
  // Mouse positions are in points, which on a dense screen are larger than pixels.
  Vec2 PointToCanvas(int x, int y) const;

 private:
  SdlSubsystem video_;
  WindowHandle window_;
  RendererHandle renderer_;
};

}  // namespace drovik
