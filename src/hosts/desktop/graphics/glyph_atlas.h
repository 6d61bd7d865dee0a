#pragma once

#include <cstdint>
#include <unordered_map>

#include "hosts/desktop/graphics/batch.h"
#include "hosts/desktop/graphics/fonts.h"
#include "hosts/desktop/graphics/sdl_handles.h"

namespace drovik {

// One texture that holds the glyphs in use, in white, row under row. When it is full it starts
// again from empty, at its largest side; beyond that it never grows.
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

  GlyphAtlas(SDL_Renderer* renderer, Fonts& fonts, int largest_side);

  // `batch` must be set to its texture. When the atlas starts again it flushes the batch, and sets
  // it to the new texture.
  Entry Find(Batch& batch, char32_t code, const GlyphStyle& style);

  SDL_Texture* texture() const { return texture_.get(); }
  int largest_side() const { return largest_side_; }

 private:
  Entry Add(Batch& batch, const GlyphBitmap& bitmap);
  void StartAgain(int side);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  int largest_side_;
  int side_ = 0;
  TextureHandle texture_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  SDL_Point cursor_{};
  int row_height_ = 0;
};

}  // namespace drovik
