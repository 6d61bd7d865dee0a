#include "screens/events/story_script.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "platform/engine/services.h"
#include "platform/ports/assets.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

using Words = std::span<const std::string_view>;

std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view word) {
  const std::size_t sign = word.find('=');
  if (sign == std::string_view::npos) return {word, {}};
  return {word.substr(0, sign), word.substr(sign + 1)};
}

bool ReadPage(Words settings, StoryPage& page) {
  return std::ranges::all_of(settings, [&page](std::string_view word) {
    const auto [key, value] = KeyAndValue(word);
    std::string* const field = key == "backdrop"  ? &page.backdrop
                               : key == "speaker" ? &page.speaker
                               : key == "term"    ? &page.term
                                                  : nullptr;
    if (field) *field = value;
    return field != nullptr;
  });
}

bool ReadPlace(Words settings, StoryThing& thing) {
  return std::ranges::all_of(settings, [&thing](std::string_view word) {
    if (word == "flip") {
      thing.flip = true;
      return true;
    }
    const auto [key, value] = KeyAndValue(word);
    float* const field = key == "x"        ? &thing.foot.x
                         : key == "y"      ? &thing.foot.y
                         : key == "scale"  ? &thing.scale
                         : key == "rotate" ? &thing.rotation
                                           : nullptr;
    const std::optional<float> number = ParseFloat(value);
    if (!field || !number) return false;
    *field = *number;
    return true;
  });
}

bool ReadLine(Words words, std::vector<StoryPage>& pages) {
  if (words[0] == "page") return ReadPage(words.subspan(1), pages.emplace_back());

  StoryThing thing;
  std::size_t settings_from = 2;
  if (words[0] == "figure" && words.size() >= 3) {
    thing.sprite = std::string("figures/").append(words[1]);
    thing.expression = words[settings_from++];
  } else if (words[0] == "prop" && words.size() >= 2) {
    thing.sprite = words[1];
  } else {
    return false;
  }
  if (pages.empty() || !ReadPlace(words.subspan(settings_from), thing)) return false;
  pages.back().things.push_back(std::move(thing));
  return true;
}

}  // namespace

std::vector<StoryPage> ParseStory(std::string_view script) {
  std::vector<StoryPage> pages;
  for (const std::string_view line : Split(script, '\n')) {
    std::vector<std::string_view> words = Split(Trim(line), ' ');
    std::erase(words, std::string_view());
    if (words.empty() || words[0].starts_with('#')) continue;
    if (!ReadLine(words, pages)) ReportProblem("bad story line: " + std::string(Trim(line)));
  }
  return pages;
}

std::vector<StoryPage> LoadStory(std::string_view set) {
  return ParseStory(Host().assets.ReadText("stories/" + std::string(set) + ".story").value_or(""));
}

}  // namespace drovik
