/*
 * Finds the folder of assets and reads whole files from it into memory.
 */
#include "hosts/desktop/file_assets.h"

#include <fstream>
#include <stdexcept>

namespace drovik {

namespace fs = std::filesystem;

std::optional<std::string> FileAssets::ReadText(std::string_view path) {
  return ReadFile(folder_ / path);
}

fs::path FindAssetsFolder() {
  std::error_code error;
  // If the link cannot be read, the path is empty and the search goes on with the other folders.
  const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path installed = (programs / DROVIK_INSTALLED_ASSETS).lexically_normal();
  // The last is for a tree that was moved after it was built.
  for (const fs::path& folder :
       {installed, fs::path(DROVIK_SOURCE_ASSETS), programs.parent_path() / "assets"}) {
    // A folder counts as the assets when it holds this one file.
    if (fs::exists(folder / "text/en.po", error)) return folder;
  }
  throw std::runtime_error("the game's art and texts are missing from " + installed.string());
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // Fewer bytes than the size promised, or a file that did not open, gives nullopt. An empty file
  // gives an empty string.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace drovik
