#pragma once

#include "hosts/web/page.h"
#include "platform/ports/assets.h"

namespace drovik {

// The catalogues and stories, which the page has fetched before the game starts.
class BrowserAssets final : public Assets {
 public:
  std::optional<std::string> ReadText(std::string_view path) override {
    std::string text;
    return page::ReadText(path, text) ? std::optional(std::move(text)) : std::nullopt;
  }
};

}  // namespace drovik
