/*
 * Puts two devices on one shared folder and checks how their scores and saved games meet there.
 * Phone turns an asynchronous request into a plain call by polling for its answer, so the tests
 * read as a sequence of steps. Both phones are signed in before each test begins.
 */
#include "hosts/common/local_games_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "hosts/desktop/desktop_device.h"
#include "hosts/desktop/file_assets.h"
#include "hosts/desktop/storage/sqlite_games_records.h"
#include "support/temporary_folder.h"

namespace drovik {
namespace {

using Scores = GamesService::Scores;
using Operation = LocalGamesService::Operation;

// One device's service on a real file, with each request seen through to its completion.
class Phone final {
 public:
  explicit Phone(const TemporaryFolder& folder) : records_(folder.path()) {}

  bool SignIn() { return Ask<bool>(&GamesService::SignIn); }
  bool Report(const std::string& board, std::int64_t score) {
    return Ask<bool>(&GamesService::ReportScore, board, score);
  }
  auto LoadScores() { return Ask<std::optional<Scores>>(&GamesService::LoadScores); }
  auto Open() { return Ask<std::optional<SavedGameInfo>>(&GamesService::OpenSavedGame, "game"); }
  auto Read() { return Ask<std::optional<std::string>>(&GamesService::ReadSavedGame, "game"); }
  bool Commit(const std::string& data, double played) {
    return Ask<bool>(&GamesService::CommitSavedGame, "game", data, played);
  }

  LocalGamesService& service() { return service_; }

 private:
  // Sends the request with a callback as its last argument and returns what that is given. The
  // callback must not run inside the request itself, and the second Poll would show one that runs
  // twice. With no answer at all, at(0) throws and ends the test.
  template <typename Result>
  Result Ask(auto request, const auto&... arguments) {
    std::vector<Result> results;
    (service_.*request)(arguments..., [&](Result result) { results.push_back(result); });
    EXPECT_TRUE(results.empty());
    service_.Poll();
    service_.Poll();
    EXPECT_EQ(results.size(), 1u);
    return results.at(0);
  }

  // Declared before the service, which is given both: members are built in this order and
  // destroyed in reverse.
  DesktopDevice device_{Settings()};
  SqliteGamesRecords records_;
  LocalGamesService service_{records_, device_};
};

class LocalGamesServiceTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(first_.SignIn() && second_.SignIn()); }

  TemporaryFolder folder_;
  Phone first_{folder_};
  Phone second_{folder_};
};

TEST_F(LocalGamesServiceTest, BoardsKeepTheBestScoreOfAnyDevice) {
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  // The null callback is for a caller that wants no answer. The largest 64-bit score must come
  // back exact, which a double could not hold.
  first_.service().ReportScore("gold", kMost, nullptr);
  first_.service().ReportScore("taps", 9, nullptr);
  EXPECT_TRUE(first_.Report("taps", 4));
  EXPECT_TRUE(second_.Report("gold", 5));
  EXPECT_TRUE(second_.Report("pets", 0));
  EXPECT_EQ(first_.LoadScores(), (Scores{{"gold", kMost}, {"taps", 9}, {"pets", 0}}));
}

TEST_F(LocalGamesServiceTest, ASavedGameIsStampedInUniversalTime) {
  // In POSIX notation KST-9 is nine hours ahead of universal time, so a stamp in local time would
  // be 32400 seconds out, far beyond the 60 allowed below.
  setenv("TZ", "KST-9", 1);
  tzset();
  EXPECT_FALSE(first_.Open()->modified);
  EXPECT_EQ(first_.Read(), "");
  EXPECT_TRUE(first_.Commit("a&b|c", 10));
  const DateTime now = DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)));
  EXPECT_NEAR(*second_.Open()->modified - now, 0, 60);
  EXPECT_EQ(second_.Read(), "a&b|c");
  unsetenv("TZ");
  tzset();
}

TEST_F(LocalGamesServiceTest, PlayTimeDecidesOnlyWhenAnotherDeviceWroteInBetween) {
  first_.Open();
  second_.Open();
  EXPECT_TRUE(first_.Commit("long", 100));
  // Both opened the same state and the first has written since, so 50 loses to 100.
  EXPECT_FALSE(second_.Commit("short", 50));
  EXPECT_EQ(second_.Read(), "long");
  EXPECT_TRUE(second_.Commit("longer", 200));

  first_.Open();
  // Nobody else has written since this Open, so 5 replaces 200, and then 1 replaces 5.
  EXPECT_TRUE(first_.Commit("new game", 5));
  EXPECT_TRUE(first_.Commit("newer game", 1));
  EXPECT_EQ(second_.Read(), "newer game");
}

TEST_F(LocalGamesServiceTest, RefusedRequestsChangeNothing) {
  first_.service().SignOut();
  first_.service().SetFailing(Operation::SignIn);
  // Each request runs only if those before it gave nothing, so a pass means that all six were
  // refused.
  EXPECT_FALSE(first_.SignIn() || first_.Report("gold", 1) || first_.LoadScores() ||
               first_.Open() || first_.Read() || first_.Commit("data", 1));
  second_.service().SetFailing(Operation::Commit);
  EXPECT_FALSE(second_.Commit("data", 1));
  EXPECT_EQ(second_.Read(), "");
  EXPECT_EQ(second_.LoadScores(), Scores{});
}

TEST_F(LocalGamesServiceTest, ADamagedFileFailsEveryRequestAndIsLeftAlone) {
  const auto file = folder_ / "games-service.db";
  std::ofstream(file) << "half synced";
  EXPECT_FALSE(first_.Report("gold", 1) || first_.LoadScores() || first_.Open() || first_.Read() ||
               first_.Commit("data", 1));
  EXPECT_EQ(ReadFile(file), "half synced");
}

}  // namespace
}  // namespace drovik
