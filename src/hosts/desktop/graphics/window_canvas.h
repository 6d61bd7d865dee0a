#pragma once

#include "hosts/desktop/graphics/partial_present.h"
#include "hosts/desktop/graphics/renderer.h"
#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// Brings the window's picture up to date by redrawing only what changed, and shows only that. A
// window's buffers do not keep their pixels from one frame to the next unless the driver can show
// parts of them; elsewhere the picture is kept in a texture and copied whole. Off screen, where
// nobody looks, each frame is drawn whole.
//
// Slow motion, less than a pixel or two a frame, is shown a step of about that much at a time, at
// no less than a quarter of the frame rate. Anything faster is shown at the full rate, and so is
// everything for a second after a touch, when what answers it may be slowing to a rest.
class WindowCanvas final {
 public:
  // The window's renderer is to be current on this thread.
  WindowCanvas(SDL_Renderer* sdl, DesktopDisplay& display, bool on_screen);

  // True when the window is still to be presented, whole.
  bool Draw(const DrawList& list, const Affine& view);
  // The player did something.
  void Touched() { held_ = -kFramesAfterTouch; }
  // The window lost its pixels, as when it was uncovered.
  void Expose() { exposed_ = true; }
  // The driver lost its textures.
  void Reset();

 private:
  bool DrawInPlace(const DrawList& list, const Affine& view);
  bool DrawThroughTexture(const DrawList& list, const Affine& view);
  const std::vector<SDL_Rect>& DrawChanges(const DrawList& list, const Affine& view);

  SDL_Renderer* sdl_;
  Renderer renderer_;
  const PartialPresent partial_;
  const bool on_screen_;
  TextureHandle picture_;
  SDL_Point size_{};
  bool exposed_ = true;
  bool shown_ = false;
  static constexpr int kFramesAfterTouch = 60;
  static constexpr int kMostFramesHeld = 3;

  int held_ = 0;  // frames in a row; below zero, frames in which nothing may wait
};

}  // namespace drovik
