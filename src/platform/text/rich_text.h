#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"

namespace drovik {

struct RichCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
};

// Reads <color=#rrggbb>, <color=name>, <size=24> and <b>, which nest. Anything else, a closing tag
// with nothing to close included, is ordinary text.
std::vector<RichCharacter> ParseRichText(std::string_view text);
// What a reader sees: the text without its tags.
std::string PlainText(std::string_view text);
// "#rgb", "#rrggbb", "#rrggbbaa" or a name such as "yellow".
std::optional<Color> ParseColor(std::string_view text);
// `text` in a colour tag.
std::string Colored(std::string_view text, std::string_view color);

}  // namespace drovik
