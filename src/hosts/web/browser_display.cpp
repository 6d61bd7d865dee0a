/*
 * Looks up sprites and glyph widths through the page, and passes on a frame only when its encoding
 * has changed.
 */
#include "hosts/web/browser_display.h"

#include "hosts/web/frame_encoding.h"
#include "hosts/web/page.h"

namespace drovik {

std::optional<SpriteInfo> BrowserDisplay::FindSprite(std::string_view name) {
  SpriteInfo info;
  info.id = page::FindSprite(name, info.size.x, info.size.y);
  // An id of 0 means there is no such sprite.
  return info.id != 0 ? std::optional(info) : std::nullopt;
}

void BrowserDisplay::SetLanguage(std::string_view code) {
  page::SetLanguage(code);
  // Widths measured so far may not hold in the new language.
  advances_.clear();
}

// A browser does not tell which characters it lacks: it draws a box for them.
std::optional<float> BrowserDisplay::GlyphAdvance(char32_t code) {
  const auto [entry, added] = advances_.try_emplace(code);
  if (added) entry->second = page::GlyphAdvance(code);
  return entry->second;
}

bool BrowserDisplay::Show(const DrawList& list) {
  EncodeFrame(list, frame_);
  if (frame_ == shown_) return false;
  page::Show(frame_.data(), frame_.size());
  // shown_ now holds what was sent, and the older buffer's room serves the next frame.
  frame_.swap(shown_);
  return true;
}

}  // namespace drovik
