#include "hosts/desktop/graphics/window_canvas.h"

#include <algorithm>
#include <utility>

#include "platform/engine/services.h"

namespace drovik {

WindowCanvas::WindowCanvas(SDL_Renderer* sdl, DesktopDisplay& display, bool on_screen)
    : sdl_(sdl),
      renderer_(sdl, display),
      partial_(sdl),
      on_screen_(on_screen),
      in_place_(static_cast<bool>(partial_)) {}

bool WindowCanvas::Draw(const DrawList& list, const Affine& view) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
  if (size.x != size_.x || size.y != size_.y) {
    size_ = size;
    mismatched_ = false;
    LoseBuffers();
  }
  if (in_place_) return DrawInPlace(list, view);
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
  if (!buffer_known_) return DrawWholeAndSwap(list, view);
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

bool WindowCanvas::DrawWholeAndSwap(const DrawList& list, const Affine& view) {
  // Swapping what the window already shows makes the driver take its present size for the buffer
  // that this picture is drawn in. The first picture has nothing before it.
  if (std::exchange(shown_, true)) SDL_RenderPresent(sdl_);
  renderer_.Draw(list, view);
  SDL_RenderFlush(sdl_);
  if (partial_.BufferHasSize(size_)) {
    buffer_known_ = true;
  } else if (std::exchange(mismatched_, true)) {
    // Twice at the same size, so it is no window that changed again meanwhile.
    in_place_ = false;
    Log("The graphics driver keeps its buffer at another size than the window's, so from now on "
        "the window is drawn whole at every change.");
  }
  // After the swap that presents it, the buffer's pixels are unknown.
  renderer_.ForgetPicture();
  exposed_ = true;
  return true;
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
  buffer_known_ = false;
  Expose();
}

}  // namespace drovik
