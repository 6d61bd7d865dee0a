#pragma once

#include <cstdint>

#include "hosts/desktop/graphics/partial_present.h"
#include "hosts/desktop/graphics/renderer.h"
#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// Brings the window's picture up to date by redrawing only what changed, and shows only that. A
// window's buffers do not keep their pixels from one frame to the next unless the driver can show
// parts of them; elsewhere the picture is kept in a texture and copied whole. Off screen, where
// nobody looks, each frame is drawn whole.
//
// Whatever may have cost the window or its buffer their pixels, or their size, is a change of the
// whole picture: a new size, an expose, lost textures. Where parts can be shown, the buffer is read
// before each showing to prove that it still has the size that the frame was drawn for; while the
// size keeps changing, as under a hand dragging the window's corner, that is often not so. After a
// new size, a buffer that had another size, or a part that the display server refused, frames are
// kept in a texture and shown whole, until the size has been still for a while.
//
// Slow motion, less than a pixel or two a frame, is shown a step of about that much at a time, at
// no less than a quarter of the frame rate. Anything faster is shown at the full rate, and so is
// everything for a second after a touch, when what answers it may be slowing to a rest.
class WindowCanvas final {
 public:
  // How frames have been shown, which a test has to know to tell what it has covered.
  struct Presents {
    std::int64_t parts = 0;  // by copying parts of the buffer to the window
    std::int64_t whole = 0;
  };

  // Half a second at the usual rate: a hand on the window's corner pauses for less between moves.
  static constexpr int kFramesToSettle = 30;

  // The window's renderer is to be current on this thread.
  WindowCanvas(SDL_Renderer* sdl, DesktopDisplay& display, bool on_screen);

  // True when the window is still to be presented, whole.
  bool Draw(const DrawList& list, const Affine& view);
  // The player did something.
  void Touched() { held_ = -kFramesAfterTouch; }
  // Takes note of what a window event or a renderer event tells of the window's pixels.
  void Notice(const SDL_Event& event);
  const Presents& presents() const { return presents_; }

 private:
  bool DrawInPlace(const DrawList& list, const Affine& view);
  bool DrawThroughTexture(const DrawList& list, const Affine& view);
  // Parts are shown again once the size has been still for a while and the buffer has it.
  void TryInPlace();
  // The window lost its pixels, as when it was uncovered.
  void Expose();
  // What was drawn is gone, and the window's buffer may have another size than before.
  void LoseBuffers();
  const std::vector<SDL_Rect>& DrawChanges(const DrawList& list, const Affine& view);

  SDL_Renderer* sdl_;
  Renderer renderer_;
  const PartialPresent partial_;
  const bool on_screen_;
  TextureHandle picture_;
  SDL_Point size_{};
  bool in_place_ = false;  // parts are shown
  bool exposed_ = true;
  Presents presents_;
  static constexpr int kFramesAfterTouch = 60;
  static constexpr int kMostFramesHeld = 3;

  int held_ = 0;  // frames in a row; below zero, frames in which nothing may wait
  // Frames since the window or its buffer last had another size, or since the last try. The first
  // frame tries at once.
  int settled_ = kFramesToSettle - 1;
};

}  // namespace drovik
