#include <gtest/gtest.h>

#include "content/project_files.h"
#include "platform/text/catalogue.h"

// Playing finds whatever is missing on the paths that are played. These read the sources instead,
// for the names that only a rare path uses.
namespace drovik {
namespace {

TEST(References, EveryTermExists) {
  const Catalogue english = ParseCatalogue(ReadFile(FindAssetsFolder() / "text/en.po").value());
  for (const std::string& term : NamesInSources("Tr(", R"re(\bTr\("([^"]+)"\))re")) {
    EXPECT_TRUE(english.contains(term)) << term;
  }
}

TEST(References, EverySpriteExistsOrBeginsAFamily) {
  const auto sprites = FilesIn(FindAssetsFolder() / "art", ".svg");
  for (const std::string& name : NamesInSources("/", R"re("([a-z]+/[a-z0-9_/]+)")re")) {
    const std::string folder = name.substr(0, name.find('/'));
    if (!std::filesystem::exists(FindAssetsFolder() / "art" / folder)) continue;
    const auto nearest = sprites.lower_bound(name);
    EXPECT_TRUE(nearest != sprites.end() && nearest->first.starts_with(name)) << name;
  }
}

TEST(References, EveryEffectExists) {
  const std::filesystem::path audio = FindAssetsFolder() / "audio";
  for (const std::string& name : NamesInSources("Effect", R"re(PlayEffect\("(\w+)"\))re")) {
    EXPECT_TRUE(std::filesystem::exists(audio / "effects" / (name + ".ogg"))) << name;
  }
}

}  // namespace
}  // namespace drovik
