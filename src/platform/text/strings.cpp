/*
 * Small helpers for text held as UTF-8 bytes. Split and Trim return views into their input, so
 * that input must outlive them, while Replace builds a new string. TakeCharacter and
 * AppendCharacter are the decoding and encoding halves of the same format.
 */
#include "platform/text/strings.h"

#include <bit>

namespace drovik {

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at the front for ever, hence the check. Replaced text is not
  // searched again, so `to` may contain `from`.
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.push_back(text);
  return parts;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length in bytes: none for ASCII, two to four for a longer
  // sequence. A single one marks a continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7fU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in place, so the next call can read it as a start.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Refuses a code written in more bytes than it needs, such as C0 80 for zero.
  constexpr char32_t kLowestOfLength[] = {0x80, 0x800, 0x10000};
  const bool is_surrogate = code >= 0xd800 && code <= 0xdfff;
  const bool valid = code >= kLowestOfLength[length - 2] && code <= 0x10ffff && !is_surrogate;
  return valid ? code : kReplacement;
}

void AppendCharacter(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  // The shift makes the length mark and the cast keeps its low byte: two trailing bytes give E0,
  // so U+20AC becomes E2 82 AC.
  text += static_cast<char>(0xff80U >> trailing | code >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

}  // namespace drovik
