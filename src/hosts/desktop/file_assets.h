#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/assets.h"

namespace drovik {

class FileAssets final : public Assets {
 public:
  explicit FileAssets(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> ReadText(std::string_view path) override;

 private:
  std::filesystem::path folder_;
};

// The assets installed with the running program, or else those of the tree it was built from.
// Throws std::runtime_error when there are none.
std::filesystem::path FindAssetsFolder();

// Empty when there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace drovik
