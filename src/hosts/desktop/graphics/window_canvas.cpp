#include "hosts/desktop/graphics/window_canvas.h"

#include <algorithm>
#include <utility>

namespace drovik {

WindowCanvas::WindowCanvas(SDL_Renderer* sdl, DesktopDisplay& display, bool on_screen)
    : sdl_(sdl), renderer_(sdl, display), partial_(sdl), on_screen_(on_screen) {}

bool WindowCanvas::Draw(const DrawList& list, const Affine& view) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
  if (size.x != size_.x || size.y != size_.y) {
    size_ = size;
    picture_.reset();
    renderer_.ForgetPicture();
    exposed_ = true;
  }
  if (partial_) return DrawInPlace(list, view);
  if (on_screen_) return DrawThroughTexture(list, view);
  renderer_.Draw(list, view);
  return true;
}

const std::vector<SDL_Rect>& WindowCanvas::DrawChanges(const DrawList& list, const Affine& view) {
  const bool may_wait = held_ >= 0 && held_ < kMostFramesHeld && !exposed_;
  const std::vector<SDL_Rect>& areas = renderer_.DrawChanges(list, view, may_wait);
  held_ = held_ < 0 ? held_ + 1 : areas.empty() ? std::min(held_ + 1, kMostFramesHeld) : 0;
  return areas;
}

bool WindowCanvas::DrawInPlace(const DrawList& list, const Affine& view) {
  // The first picture is presented as usual. That leaves the buffer's pixels unknown, so the next
  // one is drawn whole.
  if (!std::exchange(shown_, true)) {
    renderer_.Draw(list, view);
    renderer_.ForgetPicture();
    return true;
  }
  const std::vector<SDL_Rect>& areas = DrawChanges(list, view);
  SDL_RenderFlush(sdl_);
  if (std::exchange(exposed_, false)) {
    const SDL_Rect whole{0, 0, size_.x, size_.y};
    partial_.Show({&whole, 1}, size_.y);
  } else {
    partial_.Show(areas, size_.y);
  }
  return false;
}

bool WindowCanvas::DrawThroughTexture(const DrawList& list, const Affine& view) {
  if (!picture_) {
    picture_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     size_.x, size_.y));
    renderer_.ForgetPicture();
    exposed_ = true;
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

void WindowCanvas::Reset() {
  picture_.reset();
  renderer_.ForgetPicture();
  exposed_ = true;
}

}  // namespace drovik
