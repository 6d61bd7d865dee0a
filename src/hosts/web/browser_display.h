#pragma once

#include <unordered_map>
#include <vector>

#include "platform/ports/display.h"

namespace drovik {

// Measures pictures and type through the page, and hands it each frame that differs from the last.
class BrowserDisplay final : public Display {
 public:
  std::optional<SpriteInfo> FindSprite(std::string_view name) override;
  void SetLanguage(std::string_view code) override;
  std::optional<float> GlyphAdvance(char32_t code) override;

  // False when it is the same as the last, and so not handed over.
  bool Show(const DrawList& list);

 private:
  std::unordered_map<char32_t, float> advances_;
  std::vector<float> frame_;
  std::vector<float> shown_;
};

}  // namespace drovik
