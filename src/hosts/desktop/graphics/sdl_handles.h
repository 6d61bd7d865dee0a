#pragma once

#include <SDL.h>

#include <utility>

#include "hosts/desktop/handle.h"

namespace drovik {

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

// Keeps a part of SDL started for as long as it lives.
class SdlSubsystem final {
 public:
  explicit SdlSubsystem(Uint32 part) : part_(part), started_(SDL_InitSubSystem(part) == 0) {}
  ~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(part_);
  }
  SdlSubsystem(SdlSubsystem&& other) noexcept
      : part_(other.part_), started_(std::exchange(other.started_, false)) {}
  SdlSubsystem& operator=(SdlSubsystem&&) = delete;

  bool started() const { return started_; }

 private:
  Uint32 part_;
  bool started_;
};

}  // namespace drovik
