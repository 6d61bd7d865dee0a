#include "platform/probe.h"
#include "platform/text/strings.h"
#include "screens/kit/basics.h"

namespace drovik {
namespace {

// Every glyph is one em wide.
class SquareType final : public Display {
  std::optional<SpriteInfo> FindSprite(std::string_view) override { return {}; }
  void SetLanguage(std::string_view) override {}
  std::optional<float> GlyphAdvance(char32_t) override { return 1; }
};

// The glyphs of a layout, with "|" between its lines.
std::string Lines(const TextLayout& layout) {
  std::string lines;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
    AppendCharacter(lines, layout.glyphs[i].code);
  }
  return lines;
}

TEST(TextLayout, WrapsAsEachScriptExpects) {
  SquareType type;
  const std::pair<const char*, const char*> cases[] = {
      {"ab cde f", "ab|cde|f"},
      {"a\nb", "a|b"},
      {"가나 다라마", "가나|다라마"},
      {"一二三四五六", "一二三四|五六"},
      {"一二三四。五", "一二三|四。五"},
      {"一二三「四」", "一二三|「四」"},
      {"abcdef", "abcd|ef"},
      {"a 20 %", "a|20%"},
      {"一二三1万", "一二|三1万"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(Lines(LayOutText(text, {.size = 10, .smallest = 1}, {40, 100}, type)), lines);
  }
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndSaysWhenItCannotFit) {
  SquareType type;
  const TextLayout shrunk = LayOutText("abcde", {.size = 10}, {41, 100}, type);
  EXPECT_EQ(Lines(shrunk), "abcde");
  EXPECT_FLOAT_EQ(shrunk.glyphs[0].size, 8);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_FALSE(LayOutText("abcdefgh", {.size = 10}, {40, 10}, type).fits);
}

// A number may be too long for any box, and is then cut, in no more lines than the text takes with
// short numbers. A text too long with its numbers at one digit is still a fault of the layout.
TEST(TextLayout, CutsWhatItsNumbersMakeTooLongAndNothingElse) {
  SquareType type;
  // The box and what is drawn in it, or nothing when it does not fit.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"1234567", 10, "123…"},
      {"1,234,567", 10, "1,2…"},
      {"ab 123456", 10, "ab…"},
      {"a 1 2345", 10, "a1…"},
      {"ab 123456", 25, "ab…"},
      {"ab cd 123456", 25, "ab|cd…"},
      {"abcdefgh", 10, ""},
      {"abc 12", 10, ""},
      {"ab\n123456", 10, ""},
      // A number is never split over two lines, though the words around it wrap.
      {"123456", 25, "123…"},
      {"1,234,567", 25, "1,2…"},
      {"ab 1234", 25, "ab|1234"},
  };
  for (const auto& [text, height, cut] : cases) {
    const TextLayout layout = LayOutText(text, {.size = 10, .smallest = 1}, {40, height}, type);
    EXPECT_EQ(layout.fits ? Lines(layout) : "", cut) << text;
    EXPECT_FALSE(layout.fits && layout.splits_a_number) << text;
  }
  const TextLayout cut = LayOutText("ab cd 123456", {.size = 10, .smallest = 1}, {40, 25}, type);
  EXPECT_EQ(cut.shown, "ab cd…");
  EXPECT_EQ(cut.lines, 2);
}

using Drawing = Bare;

TEST_F(Drawing, SpritesAreTintedFilledAndSliced) {
  StartEmpty();
  Image& image = kit::AddSprite(SceneRoot(), "coin", {0, 0, 200, 100}, "icons/coin");
  image.color = kRed;
  image.fill = 0.5f;
  Frames(1);
  ASSERT_EQ(player().Draw().size(), 1U);
  EXPECT_EQ(player().Draw()[0].color, kRed);
  EXPECT_EQ(player().Draw()[0].rect, (Rect{-25, 0, 50, 100}));
  EXPECT_EQ(player().Draw()[0].source, (Rect{0.25f, 0.5f, 0.5f, 1}));

  image.fit = Image::Fit::NineSlice;
  image.border = 16;
  ASSERT_EQ(player().Draw().size(), 9U);
  EXPECT_EQ(player().Draw()[0].rect, (Rect{-92, -42, 16, 16}));
  EXPECT_EQ(player().Draw()[4].source, (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(Drawing, FaultyContentIsReported) {
  StartEmpty();
  kit::AddSprite(SceneRoot(), "s", {0, 0, 9, 9}, "icons/none");
  kit::AddText(SceneRoot(), "t", {0, 0, 40, 24}, {}, Tr("NoSuchTerm"));
  kit::AddText(SceneRoot(), "u", {0, 0, 40, 24}, {}, "\U000F0000");
  Frames(1);
  const std::vector<std::string> expected{"missing term: NoSuchTerm", "missing sprite: icons/none",
                                          "text does not fit: \"NoSuchTerm\" in t",
                                          "missing glyph: \U000F0000 in u"};
  EXPECT_EQ(player().TakeProblems(), expected);
}

}  // namespace
}  // namespace drovik
