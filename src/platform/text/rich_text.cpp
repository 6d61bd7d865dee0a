/*
 * Turns tagged text into a flat list of characters that each carry their own style. ParseRichText
 * walks the text once, and OpenTags keeps what is open at that point. A tag that OpenTags refuses
 * is not dropped but falls through as ordinary characters. ParseColor serves the colour tags and
 * can be called by itself.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/text/number_format.h"
#include "platform/text/strings.h"

namespace drovik {
namespace {

// The primaries are softened: at full strength they glare on cream and vanish on ink.
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x2f7fe0},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"green", 0x2f9e44},   {"grey", 0x808080},
    {"lime", 0x8be04a},   {"lightblue", 0xadd8e6}, {"magenta", 0xff00ff}, {"maroon", 0x800000},
    {"navy", 0x000080},   {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},
    {"red", 0xf2474d},    {"silver", 0xc0c0c0},    {"teal", 0x008080},    {"white", 0xffffff},
    {"yellow", 0xffe14d},
};
// Counted in bytes with both brackets. It keeps a stray "<" from searching the whole rest of the
// text for its ">".
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 400;

// The tags that are open at some place in a text.
class OpenTags {
 public:
  // False when `tag`, given without its brackets, is not one that can stand here.
  bool Apply(std::string_view tag) {
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    if (tag == "/b") return Close(bolds_);
    if (tag == "b") return Open(bolds_, std::optional(true));
    if (tag.starts_with("color=")) return Open(colors_, ParseColor(tag.substr(6)));
    if (tag.starts_with("size=")) {
      // Text that is not a number becomes 0, which the range check below refuses.
      const int size = ParseInt(tag.substr(5)).value_or(0);
      return size > 0 && size <= kLargestSize && Open(sizes_, std::optional(size));
    }
    return false;
  }

  RichCharacter Style(char32_t code) const {
    RichCharacter character{.code = code, .bold = !bolds_.empty()};
    if (!colors_.empty()) character.color = colors_.back();
    if (!sizes_.empty()) character.size = static_cast<float>(sizes_.back());
    return character;
  }

 private:
  // An empty value pushes nothing and returns false, so "<color=nosuch>" stays visible as text.
  template <typename T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <typename T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  std::vector<Color> colors_;
  std::vector<int> sizes_;
  std::vector<bool> bolds_;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text) {
  std::vector<RichCharacter> characters;
  // Each character takes at least one byte, so the byte count is an upper bound.
  characters.reserve(text.size());
  OpenTags tags;
  while (!text.empty()) {
    const auto end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (end != text.npos && tags.Apply(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
    } else {
      // Only one character is taken from a refused tag, so in "<<b>" the first "<" is text and
      // "<b>" still works.
      characters.push_back(tags.Style(TakeCharacter(text)));
    }
  }
  return characters;
}

// Going through the same parser keeps this in agreement with what is drawn about which tags count.
std::string PlainText(std::string_view text) {
  std::string plain;
  for (const RichCharacter& character : ParseRichText(text)) AppendCharacter(plain, character.code);
  return plain;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == text) return Color::Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  std::uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Stops short of the end at any character that is not a hexadecimal digit.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // The length check also turns away a bare "#" and numbers too long for 32 bits, since the test
  // above lets both through.
  switch (text.size() - 1) {
    case 3:
      // Spreads the three digits to one per byte, and multiplying by 0x11 doubles each: f80
      // becomes 0f0800, then ff8800.
      return Color::Hex(((bits & 0xf00) << 8 | (bits & 0xf0) << 4 | (bits & 0xf)) * 0x11);
    case 6:
      return Color::Hex(bits);
    case 8:
      return Color::Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 255) / 255);
    default:
      return std::nullopt;
  }
}

std::string Colored(std::string_view text, std::string_view color) {
  return std::string("<color=").append(color).append(">").append(text).append("</color>");
}

}  // namespace drovik
