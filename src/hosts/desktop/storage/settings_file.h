#pragma once

#include <filesystem>

#include "platform/ports/settings.h"

namespace drovik {

// Reads the TOML file `named`, or, when that is empty, the data folder's `settings.toml` if it has
// one. Throws std::runtime_error with one line that says what is wrong, and where.
Settings LoadSettings(const std::filesystem::path& data_folder, const std::filesystem::path& named);

// Where `games-service.db` belongs. A relative setting starts from the data folder.
std::filesystem::path GamesServiceFolder(const std::filesystem::path& data_folder,
                                         const Settings& settings);

}  // namespace drovik
