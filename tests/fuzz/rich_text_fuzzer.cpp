/*
 * Parses an arbitrary text, lays it out in one of four boxes with a made-up font and asserts
 * limits on the result: no more glyphs than characters, no more characters than bytes, and no
 * glyph far above or below a box that it is said to fit.
 */
#include <cmath>

#include "fuzzer.h"
#include "platform/ports/display.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/text_layout.h"

namespace drovik {
namespace {

// Has glyphs of several widths, none among them, and lacks some.
class PatchyFont final : public Display {
 public:
  std::optional<SpriteInfo> FindSprite(std::string_view /*name*/) override { return std::nullopt; }
  void SetLanguage(std::string_view /*code*/) override {}
  std::optional<float> GlyphAdvance(char32_t code) override {
    // 'A' is 65, a multiple of 13, and has no glyph; 'F' is 70 and has one of no width; 'B' is 66
    // and gets 0.25.
    if (code % 13 == 0) return std::nullopt;
    return static_cast<float>(code % 5) / 4;
  }
};

}  // namespace

void Fuzz(std::string_view input) {
  const std::vector<RichCharacter> characters = ParseRichText(input);
  assert(characters.size() <= input.size());
  for (const RichCharacter& character : characters) {
    assert(character.code <= 0x10ffff && (character.code < 0xd800 || character.code > 0xdfff));
  }
  assert(PlainText(input).size() >= characters.size());

  constexpr Vec2 kBoxes[] = {{0, 0}, {30, 2000}, {200, 60}, {560, 900}};
  const Vec2 box = kBoxes[input.size() % std::size(kBoxes)];
  PatchyFont font;
  const TextLayout layout = LayOutText(input, {}, box, font);
  assert(layout.glyphs.size() <= characters.size());
  assert(layout.scale > 0.59f && layout.scale <= 1);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    assert(std::isfinite(glyph.pen.x) && glyph.size > 0);
    // Pens are measured from the middle of the box, so one 60 high allows 31 either way.
    assert(!layout.fits || std::abs(glyph.pen.y) <= box.y / 2 + 1);
  }
}

}  // namespace drovik
