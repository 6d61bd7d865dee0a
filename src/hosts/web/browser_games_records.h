#pragma once

#include "hosts/common/games_records.h"

namespace drovik {

// The on-device games service's records, each one item of the browser's storage:
//   "scores"      a line to a board: the score, a space, its identifier
//   "game.NAME"   the time of writing and the seconds played, a line each, then the data
class BrowserGamesRecords final : public GamesRecords {
 public:
  std::optional<GamesService::Scores> LoadScores() override;
  bool SaveScores(const GamesService::Scores& scores) override;
  std::optional<SavedGameRecord> LoadGame(const std::string& name) override;
  bool SaveGame(const std::string& name, const SavedGameRecord& record) override;
};

}  // namespace drovik
