#include "platform/widgets/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ports/display.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

constexpr float kLineGap = 0.2f;        // between lines, in ems
constexpr float kBaselineDrop = 0.85f;  // from the top of a line, in ems
// Wider than the font's own, so that outlined words stay apart.
constexpr float kSpace = 0.26f;
constexpr float kShrinkStep = 0.05f;
constexpr char32_t kEllipsis = U'…';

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
  bool split_a_number = false;
};

// Where the line that starts at `begin` ends.
std::size_t EndOfLine(const std::vector<Cell>& cells, std::size_t begin, float width,
                      Wrapping& wrapping) {
  std::size_t last_break = begin;
  float used = 0;
  for (std::size_t i = begin; i < cells.size(); ++i) {
    const char32_t code = cells[i].glyph.code;
    if (code == '\n') return i + 1;
    if (i > begin && MayBreakBetween(cells[i - 1].glyph.code, code)) last_break = i;
    used += cells[i].advance;
    if (used <= width || code == ' ' || i == begin) continue;
    if (last_break > begin) return last_break;
    wrapping.split_a_word = true;
    // Where a break may not fall for a digit on either side, an amount is cut in two.
    wrapping.split_a_number |= IsDigit(cells[i - 1].glyph.code) || IsDigit(code);
    return i;
  }
  return cells.size();
}

Wrapping Wrap(const std::vector<Cell>& cells, float width) {
  Wrapping wrapping;
  for (std::size_t begin = 0; begin < cells.size();) {
    Line line{begin, EndOfLine(cells, begin, width, wrapping)};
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

bool Holds(const Wrapping& wrapping, float scale, Vec2 box) {
  return wrapping.height * scale <= box.y + 0.5f;
}

Wrapping ShrinkToFit(const std::vector<Cell>& cells, Vec2 box, float smallest, TextLayout& layout) {
  const auto steps = static_cast<int>(std::lround((1 - smallest) / kShrinkStep));
  Wrapping wrapping;
  for (const bool may_split : {false, true}) {
    for (int step = 0; step <= steps; ++step) {
      layout.scale = 1 - kShrinkStep * static_cast<float>(step);
      wrapping = Wrap(cells, box.x / layout.scale);
      // A number split in two would read as two numbers: it is cut short instead.
      layout.fits = Holds(wrapping, layout.scale, box) && !wrapping.split_a_number;
      if (layout.fits && (may_split || !wrapping.split_a_word)) return wrapping;
    }
  }
  return wrapping;
}

// The text with each number cut to its first digit: what must fit whatever the numbers are.
std::vector<Cell> WithShortNumbers(const std::vector<Cell>& cells) {
  std::vector<Cell> kept;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const char32_t code = cells[i].glyph.code;
    const bool separator = i > 0 && i + 1 < cells.size() && (code == ',' || code == '.') &&
                           IsDigit(cells[i - 1].glyph.code) && IsDigit(cells[i + 1].glyph.code);
    const bool more_of_a_number =
        (IsDigit(code) || separator) && !kept.empty() && IsDigit(kept.back().glyph.code);
    if (!more_of_a_number) kept.push_back(cells[i]);
  }
  return kept;
}

// Puts in place of the text its longest start that, with an ellipsis after it, fits at the
// smallest size in no more lines than `outline` and splits no word that `outline` keeps whole.
Wrapping CutToFit(std::vector<Cell>& cells, const Wrapping& outline, Vec2 box, float smallest,
                  Display& display, TextLayout& layout) {
  const std::optional<float> advance = AdvanceOf(kEllipsis, display);
  if (!advance) layout.missing_glyph = kEllipsis;
  const auto cut = [&](std::size_t count) {
    std::vector<Cell> start(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count));
    while (!start.empty() && start.back().glyph.code <= ' ') start.pop_back();
    Cell ellipsis = start.empty() ? cells.front() : start.back();
    ellipsis.glyph.code = kEllipsis;
    ellipsis.advance = advance.value_or(0) * ellipsis.glyph.size;
    start.push_back(ellipsis);
    return start;
  };
  const auto fits = [&](const Wrapping& wrapping) {
    return Holds(wrapping, smallest, box) && wrapping.lines.size() <= outline.lines.size() &&
           (outline.split_a_word || !wrapping.split_a_word) && !wrapping.split_a_number;
  };
  // The whole text does not fit, so neither does it with an ellipsis.
  std::size_t most = 0;
  std::size_t too_many = cells.size();
  while (too_many - most > 1) {
    const std::size_t count = (most + too_many) / 2;
    (fits(Wrap(cut(count), box.x / smallest)) ? most : too_many) = count;
  }
  cells = cut(most);
  const Wrapping wrapping = Wrap(cells, box.x / smallest);
  layout.scale = smallest;
  layout.fits = fits(wrapping);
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

  Wrapping wrapping = ShrinkToFit(cells, box, style.smallest, layout);
  if (!layout.fits && !cells.empty()) {
    // A number may be as long as its type allows, so a text that would fit if its numbers were
    // short is no fault of the layout, and is cut instead.
    const Wrapping outline = Wrap(WithShortNumbers(cells), box.x / style.smallest);
    if (Holds(outline, style.smallest, box)) {
      wrapping = CutToFit(cells, outline, box, style.smallest, display, layout);
    }
  }
  const float scale = layout.scale;
  layout.lines = static_cast<int>(wrapping.lines.size());
  layout.splits_a_number = wrapping.split_a_number;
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
      AppendCharacter(layout.shown, glyph.code);
      pen.x += cells[i].advance * scale;
    }
    top -= line.height * scale;
  }
  return layout;
}

}  // namespace drovik
