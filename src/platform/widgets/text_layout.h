#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/draw_list.h"

namespace drovik {

class Display;

enum class Align : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle };

struct TextStyle {
  float size = 24;
  Color color;
  Align align = Align::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  float outline = 0;
  Color outline_color = kBlack;
  Typeface typeface = Typeface::Regular;
  // How far the text may shrink to fit its box, as a share of its size.
  float smallest = 0.6f;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // from the middle of the box
  std::string shown;                // the text as drawn, without its tags, after any cut
  int lines = 0;
  float scale = 1;
  bool fits = true;
  bool splits_a_number = false;  // a number begins on one line and ends on the next
  char32_t missing_glyph = 0;    // one that no font has, if any
};

// Wraps rich text into a box, at the largest size that fits. A word is split only when no size
// allowed would keep it whole, and a number never. A text that would fit but for the length of its
// numbers is cut at the smallest size, and ends in an ellipsis.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Display& display);

}  // namespace drovik
