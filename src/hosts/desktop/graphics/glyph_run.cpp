#include "hosts/desktop/graphics/glyph_run.h"

#include <algorithm>

namespace drovik {
namespace {

// In smaller type, letters moved to whole pixels look unevenly spaced.
constexpr float kSmallType = 32;
constexpr char32_t kFirstWideCharacter = 0x2e80;

float ToStep(float pixels) {
  return std::round(pixels / GlyphAtlas::kStep) * GlyphAtlas::kStep;
}

// The pixels per unit to rasterise at. Text that is changing size shares a few fixed scales.
float RasterScale(const Placement& placement, float canvas_scale) {
  const float scale = std::max(placement.scale().x, placement.scale().y);
  if (placement.steady_size) return scale;
  const float doublings = std::ceil(std::log2(scale / canvas_scale) - 0.25f);
  return canvas_scale * std::exp2(std::max(doublings, -1.f));
}

void PaintGlyph(Batch& batch, GlyphAtlas& atlas, const PlacedGlyph& glyph, float outline,
                Color color, const Placement& placement, float raster_scale) {
  if (glyph.size <= 0 || color.a <= 0) return;
  GlyphStyle style{.typeface = glyph.typeface};
  style.size = std::clamp(ToStep(glyph.size * raster_scale), 1.f, GlyphAtlas::kLargestSize);
  const float units = glyph.size / style.size;  // per pixel of the bitmap
  style.outline = std::min(ToStep(outline / units), GlyphAtlas::kLargestOutline);

  const Affine& outer = placement.to_pixels;
  Affine to_pixels = outer * Affine{units, 0, 0, -units, glyph.pen.x, glyph.pen.y};
  const bool true_size = std::abs(to_pixels.a - 1) + std::abs(to_pixels.d - 1) < 0.03f;
  if (placement.snaps() && true_size) {
    Vec2 pen = NearestPixel({to_pixels.tx, to_pixels.ty});
    if (style.size < kSmallType && glyph.code < kFirstWideCharacter) {
      pen.x = std::floor(ToStep(to_pixels.tx));
      style.shift = ToStep(to_pixels.tx) - pen.x;
    }
    to_pixels = {.tx = pen.x, .ty = pen.y};
  }

  const GlyphAtlas::Entry entry = atlas.Find(batch, glyph.code, style);
  if (entry.place.from == entry.place.to) return;
  batch.AddQuad(to_pixels, entry.place, entry.texels, ToBytes(color));
}

}  // namespace

void PaintGlyphs(Batch& batch, GlyphAtlas& atlas, const DrawCommand& command,
                 const Placement& placement, float canvas_scale) {
  batch.SetTexture(atlas.texture());
  const float scale = RasterScale(placement, canvas_scale);
  if (command.outline_width > 0) {
    for (const PlacedGlyph& glyph : command.glyphs) {
      PaintGlyph(batch, atlas, glyph, command.outline_width, command.outline_color, placement,
                 scale);
    }
  }
  for (const PlacedGlyph& glyph : command.glyphs) {
    PaintGlyph(batch, atlas, glyph, 0, glyph.color * command.color, placement, scale);
  }
}

}  // namespace drovik
