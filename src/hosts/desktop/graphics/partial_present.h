#pragma once

#include <SDL.h>

#include <span>

namespace drovik {

// Shows parts of what has been drawn in a window, and leaves the rest of the window and the buffer
// that was drawn in as they are, so that the next frame can draw over it. Only OpenGL through GLX
// offers that; elsewhere this is empty.
//
// The driver gives the buffer the window's size as the display server has it at that moment, which
// may be ahead of the last size that the window's events told: after a swap, and at moments that
// the program does not choose, even in the middle of a frame. A part shown from a buffer of another
// size than it was drawn for lands too low, or reaches past the buffer, which the server refuses.
class PartialPresent final {
 public:
  // The window's renderer is to be current on this thread.
  explicit PartialPresent(SDL_Renderer* renderer);

  explicit operator bool() const { return copy_ != nullptr; }
  // In pixels from the window's top left. What has been drawn must have been flushed. False when
  // the display server refused it, and then some of it may not have been shown.
  bool Show(std::span<const SDL_Rect> areas, int window_height) const;
  // Whether the buffer being drawn in has exactly this size, in pixels. What has been drawn must
  // have been flushed.
  bool BufferHasSize(SDL_Point size) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using Store = void (*)(unsigned name, int value);
  using Read = void (*)(int x, int y, int width, int height, unsigned format, unsigned type,
                        void* pixels);

  Copy copy_ = nullptr;
  Store store_ = nullptr;
  Read read_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace drovik
