#pragma once

#include <filesystem>

#include "hosts/common/games_records.h"

namespace drovik {

// Keeps the games service's records in `games-service.db`. The folder may be synced with other
// devices, so the file is whole and closed between any two calls.
class SqliteGamesRecords final : public GamesRecords {
 public:
  explicit SqliteGamesRecords(const std::filesystem::path& folder)
      : path_(folder / "games-service.db") {}

  std::optional<GamesService::Scores> LoadScores() override;
  bool SaveScores(const GamesService::Scores& scores) override;
  std::optional<SavedGameRecord> LoadGame(const std::string& name) override;
  bool SaveGame(const std::string& name, const SavedGameRecord& record) override;

 private:
  std::filesystem::path path_;
};

}  // namespace drovik
