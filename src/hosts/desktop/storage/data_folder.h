#pragma once

#include <filesystem>

namespace drovik {

// The folder of one player's files, which no other process may use while this object lives.
class DataFolder final {
 public:
  // Creates it if need be. Throws std::runtime_error when that fails, or it is in use.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Under $XDG_DATA_HOME.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
};

}  // namespace drovik
