/*
 * Keeps scores and saved games in two public maps, which the owner can fill or inspect directly.
 * Its calls never report a failure.
 */
#pragma once

#include <map>

#include "hosts/common/games_records.h"

namespace drovik {

// Records that last as long as the object does.
class MemoryGamesRecords final : public GamesRecords {
 public:
  std::optional<GamesService::Scores> LoadScores() override { return scores; }
  bool SaveScores(const GamesService::Scores& changed) override {
    for (const auto& [board, score] : changed) scores[board] = score;
    return true;
  }

  std::optional<SavedGameRecord> LoadGame(const std::string& name) override {
    const auto found = games.find(name);
    // A missing name gives a blank record, because an empty optional would mean that loading had
    // failed.
    return found == games.end() ? SavedGameRecord{} : found->second;
  }
  bool SaveGame(const std::string& name, const SavedGameRecord& record) override {
    games[name] = record;
    return true;
  }

  GamesService::Scores scores;
  std::map<std::string, SavedGameRecord> games;
};

}  // namespace drovik
