#include "hosts/desktop/graphics/glyph_atlas.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace drovik {
namespace {

std::uint64_t KeyOf(char32_t code, const GlyphStyle& style, int face) {
  const auto steps = [](float pixels) {
    return static_cast<std::uint64_t>(pixels / GlyphAtlas::kStep);
  };
  return std::uint64_t{code} << 32 | steps(style.size) << 16 | steps(style.outline) << 8 |
         steps(style.shift) << 4 | static_cast<std::uint64_t>(face) << 1 |
         static_cast<std::uint64_t>(style.typeface);
}

Vec2 Point(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, Fonts& fonts, int largest_side)
    : renderer_(renderer), fonts_(fonts), largest_side_(largest_side) {
  // A quarter of the room holds the first screen, and is that much sooner made.
  StartAgain(largest_side / 2);
}

void GlyphAtlas::StartAgain(int side) {
  entries_.clear();
  cursor_ = {};
  row_height_ = 0;
  if (std::exchange(side_, side) == side) return;
  texture_.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side));
  SDL_SetTextureBlendMode(texture(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture(), SDL_ScaleModeLinear);
}

GlyphAtlas::Entry GlyphAtlas::Find(Batch& batch, char32_t code, const GlyphStyle& style) {
  const std::uint64_t key = KeyOf(code, style, fonts_.fallback_face());
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const Entry entry = Add(batch, fonts_.Rasterize(code, style));
  entries_.emplace(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(Batch& batch, const GlyphBitmap& bitmap) {
  // A clear margin keeps the neighbours out of the filter.
  const int width = bitmap.width + 2;
  const int height = bitmap.height + 2;
  if (bitmap.coverage.empty() || std::max(width, height) > side_) return {};
  if (cursor_.x + width > side_) {
    cursor_ = {0, cursor_.y + row_height_};
    row_height_ = 0;
  }
  if (cursor_.y + height > side_) {
    batch.Flush();
    StartAgain(largest_side_);
    batch.SetTexture(texture());
  }
  const SDL_Rect cell{cursor_.x, cursor_.y, width, height};
  cursor_.x += width;
  row_height_ = std::max(row_height_, height);

  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0x00ffffff);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      pixels[(y + 1) * width + x + 1] |= Uint32{bitmap.coverage[y * bitmap.width + x]} << 24;
    }
  }
  SDL_UpdateTexture(texture(), &cell, pixels.data(), width * 4);

  // The quad ends in the middle of the margin.
  const Vec2 inset{0.5f, 0.5f};
  const Vec2 size = Point(width - 1, height - 1);
  const Vec2 place = Point(bitmap.left, -bitmap.top) - inset;
  const Vec2 texel = Point(cell.x, cell.y) + inset;
  const auto side = static_cast<float>(side_);
  return {{place, place + size}, {texel / side, (texel + size) / side}};
}

}  // namespace drovik
