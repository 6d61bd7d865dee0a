#include <numeric>

#include "core/game_manager.h"
#include "events/antiques/antique_enforce.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr const char* kOpenPanel = "OnClickMainMenuBtn:m_AntiqueJar";
constexpr const char* kDrawEleven = "Counter/OnDraw11ButtonClick";

class Antiques : public Journey {
 protected:
  static DataAntique& Data() { return Game().d_Antique; }
  static int Copies() {
    return std::accumulate(Data()._antiqueCnt.begin(), Data()._antiqueCnt.end(), 0);
  }
};

TEST_F(Antiques, ElevenAreDrawnForThirtyManaAndKept) {
  SeedPlain("cash", 30);
  Start();
  Tap(kOpenPanel);
  Tap(kDrawEleven);
  Wait(2.2);
  EXPECT_TRUE(IsShown("Result10"));
  EXPECT_FALSE(IsShown("Buttons/OnDraw1ButtonClick"));
  EXPECT_FALSE(IsShown("Buttons/OnDraw11ButtonClick"));
  Tap("Buttons/OnClickCloseButton");
  Tap("OnDraw1ButtonClick");
  EXPECT_TRUE(IsShown("LackOfMana"));

  Restart();
  EXPECT_EQ(Copies(), 11);
  EXPECT_EQ(Game().click->Mana(), 0);
}

TEST_F(Antiques, TheFreeJarComesBackAfterTenMinutes) {
  Start();
  Tap(kOpenPanel);
  Tap("OnDrawWithAdButtonClick");
  Wait(1.2);
  Tap("Buttons/OnClickCloseButton");
  Tap("OnDrawWithAdButtonClick");
  EXPECT_EQ(Copies(), 1);
  EXPECT_EQ(TextOf("Cooltime"), "9:59");

  Restart(601);
  Wait(1);
  Tap(kOpenPanel);
  EXPECT_FALSE(IsShown("Cooltime"));
  Tap("OnDrawWithAdButtonClick");
  EXPECT_EQ(Copies(), 2);
}

TEST_F(Antiques, BackingOutOfADrawLeavesTheJarUsable) {
  SeedPlain("cash", 60);
  Start();
  Tap(kOpenPanel);
  Tap(kDrawEleven);
  Back();
  Back();
  ASSERT_FALSE(IsShown("Counter"));
  Tap(kOpenPanel);
  Tap(kDrawEleven);
  EXPECT_EQ(Copies(), 22);
}

TEST_F(Antiques, AHeldButtonSpendsTheCopiesAndTheLampIsFeltInGold) {
  SeedPlain("ceocount", 100);
  SeedSecond("antiqueCnt0", 5);
  SeedSecond("antiqueCnt1", 3);
  SeedSecond("antiqueLv1", 250);
  Start();
  const float per_tap = Game().click->GetTotalGPC();
  Tap(kOpenPanel);
  Hold("Antique0/OnClickReinforce", 1);
  EXPECT_EQ(Data()._antiqueCnt[0], 0);
  ASSERT_EQ(TextOf("Antique0/Thumbnail/Level"), "Lv5");

  Wait(0.5);
  Tap("Antique1/OnClickReinforce");
  EXPECT_TRUE(Shows(Tr("AntiqueMax")));
  EXPECT_EQ(Data()._antiqueCnt[1], 3);

  Back();
  const float gold = Game().click->totalGold;
  Tap("PlayField");
  EXPECT_NEAR(Game().click->totalGold - gold, per_tap * 1.1f, 1);
}

TEST_F(Antiques, EachTapOnReinforceSpendsOneCopy) {
  SeedSecond("antiqueCnt0", 5);
  Start();
  Tap(kOpenPanel);
  Wait(0.5);
  Tap("Antique0/OnClickReinforce");
  Wait(0.5);
  EXPECT_EQ(Data()._antiqueCnt[0], 4);

  // Closer together than the pace of a hold.
  Tap("Antique0/OnClickReinforce", 2);
  Wait(5);
  EXPECT_EQ(Data()._antiqueCnt[0], 2);
  Restart();
  EXPECT_EQ(Data()._antiqueCnt[0], 2);
}

TEST_F(Antiques, DrawsAreEvenAndReinforcingMatchesItsStatedChance) {
  constexpr int kDraws = 110;
  SeedPlain("cash", 30 * kDraws);
  Start();
  Tap(kOpenPanel);
  Tap(kDrawEleven);
  for (int draw = 1; draw < kDraws; ++draw) {
    Wait(2.1);
    Tap("Buttons/OnDraw11ButtonClick");
  }
  // 101 of each are expected, with a standard deviation below 10.
  for (const int copies : Data()._antiqueCnt) EXPECT_NEAR(copies, 101, 35);

  constexpr int kAttempts = 4000;
  AntiqueEnforce& row = *player().FindShown("Antique0")->Get<AntiqueEnforce>();
  for (const auto& [level, chance] : {std::pair{0, 1.0}, {100, 0.7}, {199, 0.402}}) {
    Data()._antiqueCnt[0] = kAttempts;
    double successes = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      Data()._antiqueLv[0] = level;
      row.Reinforce();
      successes += Data()._antiqueLv[0] - level;
    }
    EXPECT_NEAR(successes / kAttempts, chance, level == 0 ? 0 : 0.025) << level;
    EXPECT_EQ(Data()._antiqueCnt[0], 0);
  }
}

}  // namespace
}  // namespace drovik
