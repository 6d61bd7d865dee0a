#pragma once

#include <filesystem>

#include "hosts/desktop/graphics/sdl_handles.h"
#include "platform/engine/geometry.h"

namespace drovik {

// Asks the frame loop to hold the screen saver off.
inline constexpr Uint32 kKeepAwakeEvent = SDL_USEREVENT;

// Throws std::runtime_error when there is no display.
SdlSubsystem StartVideo();
// False when the video driver draws where nobody can see.
bool IsOnScreen();

// A resizable portrait window, with the canvas as large as fits in its middle.
class Window final {
 public:
  // `video` must outlive it. Throws std::runtime_error when it cannot be opened.
  Window(const SdlSubsystem& video, const std::filesystem::path& icon);

  SDL_Renderer* renderer() const { return renderer_.get(); }
  // Shows what has been drawn.
  void Present() const;
  // From the canvas to the window's real pixels.
  Affine View() const;
  // What View will give for a new window, unless the screen has several pixels to the point.
  static Affine ExpectedView(const SdlSubsystem& video);
  // `share` runs from (0, 0) at the window's top left to (1, 1).
  Vec2 ShareToCanvas(Vec2 share) const;
  // Mouse positions are in points, which on a dense screen are larger than pixels.
  Vec2 PointToCanvas(int x, int y) const;

 private:
  WindowHandle window_;
  RendererHandle renderer_;
};

}  // namespace drovik
