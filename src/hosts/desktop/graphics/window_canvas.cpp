#include "hosts/desktop/graphics/window_canvas.h"

#include <algorithm>
#include <span>
#include <utility>

namespace drovik {

WindowCanvas::WindowCanvas(SDL_Renderer* sdl, DesktopDisplay& display, bool on_screen)
    : sdl_(sdl), renderer_(sdl, display), partial_(sdl), on_screen_(on_screen) {}

bool WindowCanvas::Draw(const DrawList& list, const Affine& view) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
  if (size.x != size_.x || size.y != size_.y) {
    // The first size is no change of it.
    if (size_.x > 0) settled_ = 0;
    size_ = size;
    LoseBuffers();
  }
  if (partial_ && !in_place_) TryInPlace();
  bool whole = true;
  if (in_place_) {
    whole = DrawInPlace(list, view);
  } else if (on_screen_) {
    whole = DrawThroughTexture(list, view);
  } else {
    renderer_.Draw(list, view);
  }
  presents_.whole += whole ? 1 : 0;
  return whole;
}

const std::vector<SDL_Rect>& WindowCanvas::DrawChanges(const DrawList& list, const Affine& view) {
  const bool may_wait = held_ >= 0 && held_ < kMostFramesHeld && !exposed_;
  const std::vector<SDL_Rect>& areas = renderer_.DrawChanges(list, view, may_wait);
  held_ = held_ < 0 ? held_ + 1 : areas.empty() ? std::min(held_ + 1, kMostFramesHeld) : 0;
  return areas;
}

void WindowCanvas::TryInPlace() {
  if (++settled_ < kFramesToSettle) return;
  settled_ = 0;
  // What the last frame drew has been flushed.
  if (!partial_.BufferHasSize(size_)) return;
  in_place_ = true;
  picture_.reset();
  Expose();
}

bool WindowCanvas::DrawInPlace(const DrawList& list, const Affine& view) {
  const std::vector<SDL_Rect>& areas = DrawChanges(list, view);
  if (areas.empty() && !exposed_) return false;
  SDL_RenderFlush(sdl_);
  const SDL_Rect whole{0, 0, size_.x, size_.y};
  const std::span<const SDL_Rect> shown = std::exchange(exposed_, false)
                                              ? std::span<const SDL_Rect>(&whole, 1)
                                              : std::span<const SDL_Rect>(areas);
  if (partial_.BufferHasSize(size_) && partial_.Show(shown, size_.y)) {
    ++presents_.parts;
    return false;
  }
  // The size is changing under the frame, so this one is shown whole, and so are the next.
  settled_ = 0;
  LoseBuffers();
  return DrawThroughTexture(list, view);
}

bool WindowCanvas::DrawThroughTexture(const DrawList& list, const Affine& view) {
  if (!picture_) {
    picture_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     size_.x, size_.y));
    Expose();
  }
  if (!picture_) {  // drawn straight into the window, whole
    renderer_.Draw(list, view);
    return true;
  }
  SDL_SetRenderTarget(sdl_, picture_.get());
  const bool changed = !DrawChanges(list, view).empty();
  SDL_SetRenderTarget(sdl_, nullptr);
  const bool exposed = std::exchange(exposed_, false);
  if (!changed && !exposed) return false;
  SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl_, picture_.get(), nullptr, nullptr);
  return true;
}

void WindowCanvas::Expose() {
  renderer_.ForgetPicture();
  exposed_ = true;
}

void WindowCanvas::Notice(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
    Expose();
  } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    LoseBuffers();  // with the textures, perhaps the context, and with it the window's buffer
  }
}

void WindowCanvas::LoseBuffers() {
  picture_.reset();
  in_place_ = false;
  Expose();
}

}  // namespace drovik
