#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <vector>

#include "content/project_files.h"
#include "hosts/desktop/desktop_display.h"
#include "platform/text/localization.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

Catalogue CatalogueOf(const Language& language) {
  const std::string file = std::string(language.code) + ".po";
  return ParseCatalogue(ReadFile(FindAssetsFolder() / "text" / file).value());
}

// The tags and placeholders of a text. Their order is the translator's to choose.
std::multiset<std::string> Markup(const std::string& text) {
  static const std::regex pattern(R"(<[^>]*>|\{\w+\}|[@#$])");
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

bool HasWord(const std::string& text) {
  static const std::regex markup(R"(<[^>]*>|\{\w+\})");
  static const std::regex word(R"([A-Za-z]{4,})");
  return std::regex_search(std::regex_replace(text, markup, ""), word);
}

TEST(Catalogues, EveryLanguageHasEveryTermWithTheEnglishMarkup) {
  const Catalogue english = CatalogueOf(kLanguages[0]);
  ASSERT_FALSE(english.empty());
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    Catalogue texts = CatalogueOf(language);
    for (const auto& [term, original] : english) {
      const auto translation = texts.extract(term);
      if (!translation) {
        ADD_FAILURE() << term << " is missing";
        continue;
      }
      EXPECT_EQ(Markup(translation.mapped()), Markup(original)) << term;
      // A gap, a prefix or an abbreviation may be empty or the same everywhere; a word may not.
      if (&language == kLanguages.data() || !HasWord(original)) continue;
      EXPECT_NE(translation.mapped(), "") << term;
      EXPECT_NE(translation.mapped(), original) << term << " is not translated";
    }
    for (const auto& [term, text] : texts) ADD_FAILURE() << term << " has no English text";
  }
}

// The texts beyond the ASCII letters that the program holds itself, such as a few fixed Korean
// messages and the languages' own names, which are shown whatever the language.
std::vector<std::string> FixedTexts() {
  std::vector<std::string> texts;
  for (const char* ending : {".cpp", ".h"}) {
    for (const auto& [file, source] : FilesIn(FindAssetsFolder().parent_path() / "src", ending)) {
      for (const std::string_view line : Split(source, '\n')) {
        if (Trim(line).starts_with("//")) continue;
        const std::vector<std::string_view> parts = Split(line, '"');
        for (std::size_t i = 1; i < parts.size(); i += 2) {
          if (std::ranges::any_of(parts[i], [](unsigned char c) { return c >= 0x80; })) {
            texts.emplace_back(parts[i]);
          }
        }
      }
    }
  }
  return texts;
}

TEST(Catalogues, TheFontsHaveEveryGlyph) {
  const std::vector<std::string> fixed = FixedTexts();
  ASSERT_FALSE(fixed.empty());
  DesktopDisplay display(FindAssetsFolder());
  for (const Language& language : kLanguages) {
    display.SetLanguage(language.code);
    const auto expect_glyphs = [&](std::string_view text, std::string_view where) {
      for (const RichCharacter& character : ParseRichText(text)) {
        EXPECT_TRUE(character.code == '\n' || display.GlyphAdvance(character.code))
            << language.name << " " << where << " U+" << std::hex << unsigned{character.code};
      }
    };
    for (const auto& [term, text] : CatalogueOf(language)) expect_glyphs(text, term);
    for (const std::string& text : fixed) expect_glyphs(text, text);
  }
}

}  // namespace
}  // namespace drovik
