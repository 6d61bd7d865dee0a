#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drovik {

// The text files that ship with the game.
class Assets {
 public:
  virtual ~Assets() = default;

  // `path` is relative to the assets folder, as in "text/en.po".
  virtual std::optional<std::string> ReadText(std::string_view path) = 0;
};

}  // namespace drovik
