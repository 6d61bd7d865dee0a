#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <utility>
#include <vector>

#include "hosts/desktop/desktop_display.h"
#include "hosts/desktop/graphics/batch.h"
#include "hosts/desktop/graphics/placement.h"
#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// Draws sprites from textures that it rasterises when first needed. One that keeps its size gets a
// texture of exactly that size; one that is changing size borrows the nearest.
class SpritePainter final {
 public:
  SpritePainter(SDL_Renderer* renderer, DesktopDisplay& display)
      : renderer_(renderer), display_(display) {}

  // Begins the pictures that a first frame of `list` will need, before there is a window to draw
  // in.
  static void Anticipate(DesktopDisplay& display, const DrawList& list, const Affine& view);

  void Paint(Batch& batch, const DrawCommand& command, const Placement& placement);
  // Waits for the pictures that Paint has ordered. Until then their textures must not be drawn.
  void FillTextures();
  // Drops the textures that have gone unused for longest, until the rest fit in `budget` bytes.
  void EndFrame(std::size_t budget);

  std::size_t bytes() const { return bytes_; }
  int rasterized() const { return rasterized_; }

 private:
  struct Raster {
    TextureHandle texture;  // null when it could not be made
    std::size_t bytes = 0;
    std::uint64_t last_used = 0;
  };

  struct Order {
    SDL_Texture* texture;
    std::future<SurfaceHandle> picture;
  };

  Raster& Choose(SpriteId sprite, int width, bool exact);
  Raster& Rasterize(SpriteId sprite, int width);

  SDL_Renderer* renderer_;
  DesktopDisplay& display_;
  std::map<std::pair<SpriteId, int>, Raster> rasters_;  // by sprite and width in pixels
  std::vector<Order> orders_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  int rasterized_ = 0;
};

}  // namespace drovik
