#include "core/game_manager.h"
#include "core/state/save.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr const char* kClaim = "OfflineReward/OnClickConnectReward";
constexpr const char* kClaimTripled = "OfflineReward/OnClickAds:1";

// Leaving the game, and the reward for the time away.
class ComingBackJourney : public Journey {
 protected:
  // The gold that a claim brings. The next income tick is most of a second away.
  float Claim(const char* button) {
    Wait(0.4);
    const float before = Game().click->totalGold;
    Tap(button);
    return Game().click->totalGold - before;
  }

  // Earns 100 a second and 1 a tap: the time away is worth two thirds of 3.02 a second.
  void SeedEarner() { SeedPlain("count4", 1); }
  static float RewardFor(float seconds) { return 1 + seconds * 3.02f * 2 / 3; }
};

TEST_F(ComingBackJourney, QuittingKeepsTheLastTapsAndTheTimeAwayPaysOnce) {
  SeedEarner();
  Start();
  EXPECT_NEAR(Claim(kClaim), RewardFor(60), 0.01);
  Tap("PlayField", 3);
  const float gold = Game().click->totalGold;

  Restart(7200);
  EXPECT_EQ(PlainStore().GetFloat("gold"), gold);
  EXPECT_EQ(TextOf("TimeAway"), "2:00:00");
  EXPECT_NEAR(Claim(kClaim), RewardFor(7200), 3);
  EXPECT_FALSE(CanPress(kClaim));
  EXPECT_TRUE(IsShown("OfflineReceipt"));

  // A crash soon afterwards neither loses the reward nor offers that time again.
  Wait(0.5);
  Kill();
  Start();
  EXPECT_GT(Game().click->totalGold, RewardFor(7200));
  EXPECT_LT(Claim(kClaim), RewardFor(3));
}

TEST_F(ComingBackJourney, ThePetRaisesBothClaimsButTheAntiqueOnlyThePlainOne) {
  SeedEarner();
  SeedPlain("pet", 102);
  SeedSecond("antiqueLv10", 20);
  Start();
  EXPECT_EQ(TextOf("PetBonus"), "+50 %");
  EXPECT_NEAR(Claim(kClaim), RewardFor(60) * 1.5 * 1.2, 0.01);

  Restart(3 * 86'400);
  EXPECT_NEAR(Claim(kClaimTripled), RewardFor(86'400) * 1.5 * 3, 1);
  EXPECT_TRUE(Shows("x 3\n="));
  EXPECT_EQ(PlainStore().GetInt("AdCount"), 1);
  Wait(5);
  EXPECT_FALSE(IsShown("OfflineReceipt"));
}

TEST_F(ComingBackJourney, AClockSetBackOrAnUnreadableVisitStillCounts) {
  for (const auto& [visit, away] : {std::pair{"03/05/2026 14:00:00", "2:00:00"},
                                    {"03/09/2026 12:00:00", "24:00:00"},
                                    {"yesterday", "0:01:00"}}) {
    device.SetClock(*DateTime::Parse("03/05/2026 12:00:00"));
    SeedPlain("lastConnectTime", visit);
    Start();
    EXPECT_EQ(TextOf("TimeAway"), away);
  }
}

TEST_F(ComingBackJourney, AReloadOffersNothing) {
  Start();
  ASSERT_TRUE(IsShown("OfflineReward"));
  ReloadScene();
  Wait(0.5);
  EXPECT_FALSE(IsShown("OfflineReward"));
}

TEST_F(ComingBackJourney, GoingToTheBackgroundKeepsWhatWasOnlyInMemory) {
  Start();
  Tap("PlayField", 3);
  const float gold = Game().click->totalGold;
  GameSave().ceocount = 4;
  GameSave().tr_exp = 5;
  GameSave().achievementLv[0] = 2;
  Game().d_Antique._antiqueCnt[11] = 6;
  Game().d_Remodeling._brick = 7;
  player().engine().GoToBackground();
  Kill();

  Start();
  EXPECT_EQ(Game().click->totalGold, gold);
  EXPECT_EQ(GameSave().ceocount, 4);
  EXPECT_EQ(GameSave().tr_exp, 5);
  EXPECT_EQ(GameSave().achievementLv[0], 2);
  EXPECT_EQ(Game().d_Antique._antiqueCnt[11], 6);
  EXPECT_EQ(Game().d_Remodeling._brick, 7);
}

TEST_F(ComingBackJourney, LeavingDuringAWipeDoesNotWriteTheOldGameBack) {
  SeedPlain("gold", 5e6f);
  SeedPlain("ceocount", 40);
  SeedSecond("antiqueLv0", 9);
  Start();
  Game().bReset = true;
  GameSave().AllDel();
  Wait(6);
  player().engine().GoToBackground();
  Restart();

  EXPECT_LT(Game().click->totalGold, 5e6f);
  EXPECT_EQ(GameSave().ceocount, 0);
  EXPECT_EQ(Game().d_Antique.GetAntiqueLv(0), 0);
}

}  // namespace
}  // namespace drovik
