#include "platform/widgets/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ports/display.h"
#include "platform/text/rich_text.h"

namespace drovik {
namespace {

constexpr float kLineGap = 0.2f;        // between lines, in ems
constexpr float kBaselineDrop = 0.85f;  // from the top of a line, in ems
// Wider than the font's own, so that outlined words stay apart.
constexpr float kSpace = 0.26f;
constexpr float kShrinkStep = 0.05f;

constexpr std::u32string_view kNeverFirst =
    U"、。，．：；！？）」』】〕〉》”’…⋯‥円元ー～・々ぁぃぅぇぉっゃゅょァィゥェォッャュョ％,.:;!?)]"
    U"%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《“‘([";

// Chinese and Japanese may break between characters. Korean, like English, breaks at spaces.
bool BreaksFreely(char32_t code) {
  return (code >= 0x2e80 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
         (code >= 0xff00 && code <= 0xffef);
}

bool IsDigit(char32_t code) {
  return code >= '0' && code <= '9';
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ') return false;
  if (before == ' ') return after != '%';
  // An amount stays whole, unit words and all.
  if (IsDigit(before) || IsDigit(after)) return false;
  return (BreaksFreely(before) || BreaksFreely(after)) &&
         kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

std::optional<float> AdvanceOf(char32_t code, Display& display) {
  if (code < ' ') return 0;
  return code == ' ' ? kSpace : display.GlyphAdvance(code);
}

struct Cell {
  PlacedGlyph glyph;
  float advance;
};

// Lengths are before shrinking.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width = 0;
  float height = 0;
};

struct Wrapping {
  std::vector<Line> lines;
  float height = 0;
  bool split_a_word = false;
};

// Where the line that starts at `begin` ends.
std::size_t EndOfLine(const std::vector<Cell>& cells, std::size_t begin, float width, bool& split) {
  std::size_t last_break = begin;
  float used = 0;
  for (std::size_t i = begin; i < cells.size(); ++i) {
    const char32_t code = cells[i].glyph.code;
    if (code == '\n') return i + 1;
    if (i > begin && MayBreakBetween(cells[i - 1].glyph.code, code)) last_break = i;
    used += cells[i].advance;
    if (used <= width || code == ' ' || i == begin) continue;
    if (last_break > begin) return last_break;
    split = true;
    return i;
  }
  return cells.size();
}

Wrapping Wrap(const std::vector<Cell>& cells, float width) {
  Wrapping wrapping;
  for (std::size_t begin = 0; begin < cells.size();) {
    Line line{begin, EndOfLine(cells, begin, width, wrapping.split_a_word)};
    float used = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      used += cells[i].advance;
      if (cells[i].glyph.code > ' ') line.width = used;
      line.height = std::max(line.height, cells[i].glyph.size);
    }
    wrapping.height += line.height * (begin == 0 ? 1 : 1 + kLineGap);
    wrapping.lines.push_back(line);
    begin = line.end;
  }
  return wrapping;
}

Wrapping ShrinkToFit(const std::vector<Cell>& cells, Vec2 box, float smallest, TextLayout& layout) {
  const auto steps = static_cast<int>(std::lround((1 - smallest) / kShrinkStep));
  Wrapping wrapping;
  for (const bool may_split : {false, true}) {
    for (int step = 0; step <= steps; ++step) {
      layout.scale = 1 - kShrinkStep * static_cast<float>(step);
      wrapping = Wrap(cells, box.x / layout.scale);
      layout.fits = wrapping.height * layout.scale <= box.y + 0.5f;
      if (layout.fits && (may_split || !wrapping.split_a_word)) return wrapping;
    }
  }
  return wrapping;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Display& display) {
  TextLayout layout;
  std::vector<Cell> cells;
  for (const RichCharacter& character : ParseRichText(text)) {
    const float size = character.size.value_or(style.size);
    const std::optional<float> advance = AdvanceOf(character.code, display);
    if (!advance) layout.missing_glyph = character.code;
    const PlacedGlyph glyph{character.code,
                            {},
                            size,
                            character.color.value_or(style.color),
                            character.bold ? Typeface::Bold : style.typeface};
    cells.push_back({glyph, advance.value_or(0) * size});
  }

  const Wrapping wrapping = ShrinkToFit(cells, box, style.smallest, layout);
  const float scale = layout.scale;
  layout.lines = static_cast<int>(wrapping.lines.size());
  layout.glyphs.reserve(cells.size());
  float top = (style.vertical == VerticalAlign::Top ? box.y : wrapping.height * scale) / 2;
  for (const Line& line : wrapping.lines) {
    if (line.begin > 0) top -= line.height * kLineGap * scale;
    const float slack = box.x - line.width * scale;
    Vec2 pen{(slack * static_cast<float>(style.align) - box.x) / 2,
             top - line.height * kBaselineDrop * scale};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      PlacedGlyph glyph = cells[i].glyph;
      glyph.pen = pen;
      glyph.size *= scale;
      if (glyph.code > ' ' && cells[i].advance > 0) layout.glyphs.push_back(glyph);
      pen.x += cells[i].advance * scale;
    }
    top -= line.height * scale;
  }
  return layout;
}

}  // namespace drovik
