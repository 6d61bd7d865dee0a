#pragma once

#include <SDL.h>

#include <span>

namespace drovik {

// Shows parts of what has been drawn in a window, and leaves the rest of the window and the buffer
// that was drawn in as they are, so that the next frame can draw over it. Only OpenGL through GLX
// offers that; elsewhere this is empty.
class PartialPresent final {
 public:
  // The window's renderer is to be current on this thread.
  explicit PartialPresent(SDL_Renderer* renderer);

  explicit operator bool() const { return copy_ != nullptr; }
  // In pixels from the window's top left. What has been drawn must have been flushed.
  void Show(std::span<const SDL_Rect> areas, int window_height) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  Copy copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace drovik
