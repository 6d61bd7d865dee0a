#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ports/draw_list.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace drovik {

// One way of drawing a character. Lengths are in pixels.
struct GlyphStyle {
  float size = 0;
  float outline = 0;  // how far the shape is grown, with round corners
  float shift = 0;    // to the right, by less than a pixel
  Typeface typeface = Typeface::Regular;
};

struct GlyphBitmap {
  int left = 0;  // from the pen
  int top = 0;   // above the baseline
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // row by row, from the top
};

// Dosis ExtraBold, and Noto Sans CJK Bold for what it lacks. Each is opened once, when first
// needed, and serves every size.
class Fonts final {
 public:
  Fonts() = default;
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  void SetLanguage(std::string_view code);
  // Changes whenever characters may look different from before.
  int fallback_face() const { return fallback_face_; }

  // In ems. Empty when neither font has the character.
  std::optional<float> Advance(char32_t code);
  GlyphBitmap Rasterize(char32_t code, const GlyphStyle& style);

 private:
  FT_FaceRec_* FaceWith(char32_t code);
  FT_FaceRec_* Open(const char* usual_path, const char* pattern, int face);

  FT_LibraryRec_* library_ = nullptr;
  // Empty until tried; null when the font is not installed.
  std::optional<FT_FaceRec_*> main_;
  std::optional<FT_FaceRec_*> fallback_;
  int fallback_face_ = 0;
};

}  // namespace drovik
