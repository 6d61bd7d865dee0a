#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "hosts/desktop/file_assets.h"

namespace drovik {

// The contents of every file under `folder` with that ending, by its path from there without it.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder,
                                                  std::string_view ending) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ending) continue;
    const auto name = entry.path().lexically_relative(folder).replace_extension();
    files[name.generic_string()] = ReadFile(entry.path()).value();
  }
  return files;
}

}  // namespace drovik
