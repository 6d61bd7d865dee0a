#pragma once

#include <string>
#include <string_view>

namespace drovik {

// Turns the running game and its slots into the cloud text, and back.
class SaveToCloud final {
 public:
  static std::string GetSaveData();
  // Ends in a scene reload. A bad text changes nothing and gives false.
  [[nodiscard]] static bool Load(std::string_view strData);
};

}  // namespace drovik
