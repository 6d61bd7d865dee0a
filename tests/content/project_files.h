#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "hosts/desktop/file_assets.h"
#include "platform/text/strings.h"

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

// The first group of `pattern`, wherever it matches a line of the game that holds `clue`.
inline std::vector<std::string> NamesInSources(std::string_view clue, const std::string& pattern) {
  const std::regex expression(pattern);
  std::vector<std::string> names;
  for (const auto& [file, source] : FilesIn(FindAssetsFolder().parent_path() / "src", ".cpp")) {
    for (const std::string_view view : Split(source, '\n')) {
      if (view.find(clue) == view.npos) continue;
      const std::string line(view);
      names.insert(names.end(), std::sregex_token_iterator(line.begin(), line.end(), expression, 1),
                   {});
    }
  }
  EXPECT_FALSE(names.empty()) << "nothing matches " << pattern;
  return names;
}

}  // namespace drovik
