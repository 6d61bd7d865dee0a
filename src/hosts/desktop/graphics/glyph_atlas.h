#pragma once

#include <cstdint>
#include <unordered_map>

#include "hosts/desktop/graphics/batch.h"
#include "hosts/desktop/graphics/fonts.h"
#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// One texture that holds the glyphs in use, in white, row under row. When it is full it starts
// again from empty, so it never grows.
class GlyphAtlas final {
 public:
  // Sizes and outlines are whole multiples of this many pixels, and so are shifts.
  static constexpr float kStep = 0.25f;
  static constexpr float kLargestSize = 256;
  static constexpr float kLargestOutline = 48;

  struct Entry {
    Corners place;  // in pixels from the pen, y down; no width when there is nothing to draw
    Corners texels;
  };

  GlyphAtlas(SDL_Renderer* renderer, Fonts& fonts, int side);

  // Flushes `batch` before overwriting any glyph that it may be waiting to draw.
  Entry Find(Batch& batch, char32_t code, const GlyphStyle& style);

  SDL_Texture* texture() const { return texture_.get(); }
  int side() const { return side_; }

 private:
  Entry Add(Batch& batch, const GlyphBitmap& bitmap);

  Fonts& fonts_;
  int side_;
  TextureHandle texture_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  SDL_Point cursor_{};
  int row_height_ = 0;
};

}  // namespace drovik
