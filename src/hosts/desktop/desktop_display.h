#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "hosts/desktop/graphics/fonts.h"
#include "hosts/desktop/graphics/svg_workers.h"
#include "platform/ports/display.h"

namespace drovik {

// Measures the SVG files of the assets folder and the system's fonts. It needs no window, and opens
// nothing until it is asked.
class DesktopDisplay final : public Display {
 public:
  struct SpriteFile {
    std::filesystem::path path;
    Vec2 size;
  };

  explicit DesktopDisplay(const std::filesystem::path& assets) : art_folder_(assets / "art") {}

  std::optional<SpriteInfo> FindSprite(std::string_view name) override;
  void SetLanguage(std::string_view code) override;
  std::optional<float> GlyphAdvance(char32_t code) override;

  // For the renderer. Null for an identifier that FindSprite never gave.
  const SpriteFile* FileOf(SpriteId sprite) const;
  Fonts& fonts() { return fonts_; }
  SvgWorkers& workers() { return workers_ ? *workers_ : workers_.emplace(); }

 private:
  std::optional<SpriteInfo> MeasureSprite(std::string_view name);

  std::filesystem::path art_folder_;
  std::map<std::string, std::optional<SpriteInfo>, std::less<>> sprites_;
  std::vector<SpriteFile> files_;
  Fonts fonts_;
  std::optional<SvgWorkers> workers_;
  std::unordered_map<char32_t, std::optional<float>> advances_;
};

}  // namespace drovik
