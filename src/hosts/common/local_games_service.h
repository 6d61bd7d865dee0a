#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "hosts/common/games_records.h"
#include "platform/ports/device.h"
#include "platform/ports/games_service.h"

namespace drovik {

// A games service that needs no account: it keeps the player's best scores and saved games itself.
//
// A commit conflicts when the stored game is no longer the one that this device last opened or
// wrote. The longer play time then wins, and a commit that loses is reported as failed.
class LocalGamesService final : public GamesService {
 public:
  enum class Operation : std::uint8_t { SignIn, ReportScore, LoadScores, Open, Read, Commit };

  LocalGamesService(GamesRecords& records, Device& device) : records_(records), device_(device) {}

  void Poll() override;
  bool IsSignedIn() override { return signed_in_; }
  void SignIn(Completion<bool> done) override;
  void ReportScore(const std::string& board, std::int64_t score, Completion<bool> done) override;
  void LoadScores(Completion<std::optional<Scores>> done) override;
  void OpenSavedGame(const std::string& name,
                     Completion<std::optional<SavedGameInfo>> done) override;
  void ReadSavedGame(const std::string& name, Completion<std::optional<std::string>> done) override;
  void CommitSavedGame(const std::string& name, std::string data, double played_seconds,
                       Completion<bool> done) override;

  // For tests: every such request made from now on fails and changes nothing.
  void SetFailing(Operation operation, bool failing = true);
  void SignOut() { signed_in_ = false; }

 private:
  bool Allows(Operation operation) const;
  // Runs `work` in the next Poll and completes with its result, or with a failure if not allowed.
  template <typename Result, typename Work>
  void Request(Operation operation, Completion<Result> done, Work work);

  bool KeepBest(Scores reported);
  bool Commit(const std::string& name, SavedGameRecord record);
  DateTime UniversalNow();

  GamesRecords& records_;
  Device& device_;
  std::vector<std::function<void()>> requests_;
  std::set<Operation> failing_;
  bool signed_in_ = false;
  // The game reports all boards together, and they share one write.
  Scores reported_;
  bool reports_kept_ = true;
  std::map<std::string, SavedGameRecord> last_seen_;
};

}  // namespace drovik
