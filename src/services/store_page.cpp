/*
 * Finds the marker in the page, takes a short window from there, drops the rest of the tag and
 * cuts out a piece one character longer than the app's version.
 */
#include "services/store_page.h"

#include "platform/text/strings.h"

namespace drovik {
namespace {

constexpr std::string_view kMarker = "softwareVersion";
constexpr std::size_t kWindow = 30;

// The first `count` characters, if there are that many.
std::optional<std::string_view> FirstCharacters(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (; count > 0; --count) {
    if (rest.empty()) return std::nullopt;
    TakeCharacter(rest);
  }
  // What is missing from the rest is the size in bytes of the characters taken.
  return text.substr(0, text.size() - rest.size());
}

}  // namespace

std::optional<std::string> CutStoreVersion(std::string_view page, std::string_view app_version) {
  const std::size_t marker = page.find(kMarker);
  if (marker == page.npos) return std::nullopt;
  std::optional<std::string_view> window = FirstCharacters(page.substr(marker), kWindow);
  if (!window) return std::nullopt;

  // With the window 'softwareVersion"> 1.2.3 </div>' and a version of five characters, 17
  // characters go here, the cut is " 1.2.3", and trimming leaves "1.2.3".
  if (const std::size_t tag_end = window->find('>'); tag_end != page.npos) {
    window->remove_prefix(tag_end + 1);
  }
  // The page has one blank before the version.
  const std::optional<std::string_view> cut = FirstCharacters(*window, app_version.size() + 1);
  if (!cut) return std::nullopt;
  return std::string(Trim(*cut));
}

}  // namespace drovik
