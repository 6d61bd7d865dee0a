#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/text/date_time.h"

namespace drovik {

struct SavedGameInfo {
  std::string name;
  std::optional<DateTime> modified;  // universal time; empty while nothing has been written
};

// Sign-in, leaderboards and saved games. Every completion runs exactly once, inside a later Poll,
// and reports a failure as false or empty. Everything but signing in fails while signed out.
class GamesService {
 public:
  using Scores = std::map<std::string, std::int64_t>;  // the best score, by board identifier
  template <typename Result>
  using Completion = std::function<void(Result)>;

  virtual ~GamesService() = default;

  // Called at the start of every frame.
  virtual void Poll() = 0;

  virtual bool IsSignedIn() = 0;
  virtual void SignIn(Completion<bool> done) = 0;

  virtual void ReportScore(const std::string& board, std::int64_t score, Completion<bool> done) = 0;
  virtual void LoadScores(Completion<std::optional<Scores>> done) = 0;

  // Where versions of the saved game conflict, the one with the longest play time is kept.
  virtual void OpenSavedGame(const std::string& name,
                             Completion<std::optional<SavedGameInfo>> done) = 0;
  virtual void ReadSavedGame(const std::string& name,
                             Completion<std::optional<std::string>> done) = 0;
  virtual void CommitSavedGame(const std::string& name, std::string data, double played_seconds,
                               Completion<bool> done) = 0;
};

}  // namespace drovik
