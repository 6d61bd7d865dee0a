#include "hosts/desktop/graphics/offscreen_canvas.h"

#include <SDL_image.h>

#include "hosts/desktop/graphics/open_renderer.h"

namespace drovik {

OffscreenCanvas::OffscreenCanvas(int width, int height) : width_(width), height_(height) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (!video_.emplace(SDL_INIT_VIDEO).started()) return;
  window_.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN));
  if (window_) renderer_ = OpenRenderer(window_.get(), 0);
}

SurfaceHandle OffscreenCanvas::ReadPixels() const {
  SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24));
  if (!surface || SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                       surface->pitch) != 0) {
    return nullptr;
  }
  return surface;
}

bool OffscreenCanvas::SavePng(const std::filesystem::path& path) const {
  const SurfaceHandle surface = ReadPixels();
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace drovik
