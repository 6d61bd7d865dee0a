/*
 * Checks which scores reach the games service and what the boards then show. A setting gives a
 * board the key under which its score is kept, and a board without one uses its own name. Opening
 * the boards signs in and reports, after which the tests read the service's records directly.
 * SetFailing makes a single operation of the service fail.
 */
#include <limits>

#include "platform/engine/store.h"
#include "services/leader_board.h"
#include "support/dungeon_journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using Service = LocalGamesService::Operation;

class LeaderboardJourney : public DungeonJourney {
 protected:
  void OpenBoards() { Press({"OnClickMainMenuBtn:b_Ranking"}); }
};

TEST(Leaderboard, CountsTheDigitsOfAnyGold) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The largest float is about 3.4e38, a number of 39 digits, and infinity counts as that many.
  // Fractions are dropped, and what lies below zero still counts as one digit.
  const std::pair<float, int> cases[] = {{0, 1},      {9.5f, 1},       {10, 2},
                                         {12'345, 5}, {kInfinity, 39}, {-kInfinity, 1}};
  for (const auto& [gold, digits] : cases)
    EXPECT_EQ(LeaderBoard::CountDigits(gold), digits) << gold;
}

TEST_F(LeaderboardJourney, BoardsKeepTheBestScores) {
  settings.Set("boards.leaderboard3", "mana");
  SeedPlain("cash", 1500);
  Start();
  OpenBoards();
  Back();
  // The mana falls from 1,500 to 500 between two reports, so the best and the present score must
  // differ.
  Game().click->SubtractCash(1000);
  OpenBoards();
  EXPECT_EQ(TextOf("Board3/Best"), "1,500");
  EXPECT_EQ(TextOf("Board3/Now"), "Now: 500");
  const GamesService::Scores scores = games_records.LoadScores().value();
  EXPECT_EQ(scores.size(), 12u);
  EXPECT_EQ(scores.at("mana"), 1500);

  Back();
  games.SetFailing(Service::LoadScores, true);
  OpenBoards();
  EXPECT_TRUE(Shows(Tr("Board_Failed")));
}

TEST_F(LeaderboardJourney, ARunBeyondAllLimitsReportsTheLargestScores) {
  constexpr int kMost = std::numeric_limits<int>::max();
  settings.Set("boards.leaderboard1", "digits");
  settings.Set("boards.leaderboard5", "workers");
  settings.Set("boards.leaderboard9", "bars");
  SeedPlain("gold", std::numeric_limits<float>::infinity());
  // Seventeen times the largest int overflows an int, so the total has to stop at the limit.
  for (int worker = 1; worker <= 17; ++worker) SeedPlain(Key("count", worker), kMost);
  SeedSecond("ReviveCount", kMost);
  damaged = true;
  Start();
  OpenBoards();
  const GamesService::Scores scores = games_records.LoadScores().value();
  EXPECT_EQ(scores.at("digits"), 39);
  EXPECT_EQ(scores.at("workers"), kMost);
  EXPECT_EQ(scores.at("bars"), kMost);
}

TEST_F(LeaderboardJourney, ARefusedSignInIsNotRepeatedUntilThePlayerAsks) {
  games.SetFailing(Service::SignIn, true);
  Start();
  OpenBoards();
  EXPECT_FALSE(IsShown("Leaderboards"));

  games.SetFailing(Service::SignIn, false);
  Restart();
  // After a refusal the start does not sign in by itself; after the successful sign-in below, it
  // does.
  Wait(0.1);
  EXPECT_FALSE(games.IsSignedIn());
  OpenBoards();
  EXPECT_TRUE(IsShown("Leaderboards"));
  Restart();
  Wait(0.1);
  EXPECT_TRUE(games.IsSignedIn());
}

TEST_F(LeaderboardJourney, TheDungeonsButtonsReportAndOpenOneBoardEach) {
  SeedSecond("DungeonCurrentLevel", 4);
  StartInLobby();
  for (const auto& [button, best] :
       {std::pair{"ShowGPCRanking", "1,668"}, {"ShowTowerLevelRanking", "4"}}) {
    Tap(button);
    Wait(0.5);
    EXPECT_EQ(TextOf("Panel/Best"), best);
    Tap("Panel/OnClickClose");
  }
  // Comparing the whole map also proves that the two buttons reported no other board.
  EXPECT_EQ(games_records.LoadScores(),
            (GamesService::Scores{{"leaderboard9", kPerTap}, {"leaderboard10", 4}}));
}

}  // namespace
}  // namespace drovik
