#pragma once

#include <optional>
#include <string>

#include "platform/ports/games_service.h"

namespace drovik {

struct SavedGameRecord {
  std::string data;
  std::optional<DateTime> modified;  // universal time; empty while nothing has been written
  double played_seconds = 0;

  friend bool operator==(const SavedGameRecord&, const SavedGameRecord&) = default;
};

// Where the on-device games service keeps things. Other devices may change them between any two
// calls. A failure is reported as false or empty.
class GamesRecords {
 public:
  virtual ~GamesRecords() = default;

  virtual std::optional<GamesService::Scores> LoadScores() = 0;
  // Replaces the scores of these boards and leaves the others.
  virtual bool SaveScores(const GamesService::Scores& scores) = 0;

  // A game that was never saved loads as a blank record.
  virtual std::optional<SavedGameRecord> LoadGame(const std::string& name) = 0;
  virtual bool SaveGame(const std::string& name, const SavedGameRecord& record) = 0;
};

}  // namespace drovik
