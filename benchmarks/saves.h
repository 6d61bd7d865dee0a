#pragma once

#include <cstdint>
#include <filesystem>

namespace drovik {

// How far the measured player has come.
enum class Progress : std::uint8_t { NewGame, LateGame };

// Writes that player's save into an empty data folder. A new game has none.
void WriteSave(Progress progress, const std::filesystem::path& folder);

}  // namespace drovik
