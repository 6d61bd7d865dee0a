#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drovik {

// `text` with every `from` replaced by `to`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty parts, so there is always at least one. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// Without the white space at both ends.
std::string_view Trim(std::string_view text);

// Takes one character off the front of `text`, which is not empty. Bad UTF-8 gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t code);

}  // namespace drovik
