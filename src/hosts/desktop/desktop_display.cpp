/*
 * Answers questions of size for sprites and glyphs, and remembers each answer, including that
 * there is none, so a missing file is looked for once.
 */
#include "hosts/desktop/desktop_display.h"

#include "hosts/desktop/graphics/svg.h"

namespace drovik {

std::optional<SpriteInfo> DesktopDisplay::FindSprite(std::string_view name) {
  auto found = sprites_.find(name);
  if (found == sprites_.end()) found = sprites_.emplace(name, MeasureSprite(name)).first;
  return found->second;
}

void DesktopDisplay::SetLanguage(std::string_view code) {
  fonts_.SetLanguage(code);
  // Another language may bring another fallback font, with other widths.
  advances_.clear();
}

std::optional<float> DesktopDisplay::GlyphAdvance(char32_t code) {
  auto found = advances_.find(code);
  if (found == advances_.end()) found = advances_.emplace(code, fonts_.Advance(code)).first;
  return found->second;
}

const DesktopDisplay::SpriteFile* DesktopDisplay::FileOf(SpriteId sprite) const {
  // Identifiers count from 1, so 1 is files_[0] and 0 gives null. The pointer lasts until
  // FindSprite adds a file.
  return sprite >= 1 && sprite <= std::ssize(files_) ? &files_[sprite - 1] : nullptr;
}

std::optional<SpriteInfo> DesktopDisplay::MeasureSprite(std::string_view name) {
  std::filesystem::path path = art_folder_ / name;
  // Appending keeps dots in the name: "a.b" becomes "a.b.svg".
  path += ".svg";
  const std::optional<Vec2> size = ReadSvgSize(path);
  if (!size) return std::nullopt;
  files_.push_back({std::move(path), *size});
  return SpriteInfo{static_cast<SpriteId>(files_.size()), *size};
}

}  // namespace drovik
