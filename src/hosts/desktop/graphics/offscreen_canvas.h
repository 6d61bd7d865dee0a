#pragma once

#include <filesystem>
#include <optional>

#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// Something to draw on that needs no display, and gives the same pixels as a window.
class OffscreenCanvas final {
 public:
  OffscreenCanvas(int width, int height);

  // Null when the canvas could not be made; SDL_GetError says why.
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // What has been drawn, in SDL_PIXELFORMAT_RGB24.
  SurfaceHandle ReadPixels() const;
  bool SavePng(const std::filesystem::path& path) const;

 private:
  int width_;
  int height_;
  std::optional<SdlSubsystem> video_;
  WindowHandle window_;
  RendererHandle renderer_;
};

}  // namespace drovik
