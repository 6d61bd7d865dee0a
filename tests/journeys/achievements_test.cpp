#include <limits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "events/achievements/achievement_data.h"
#include "events/achievements/achievement_notify.h"
#include "platform/text/localization.h"
#include "platform/widgets/scroll_view.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr const char* kOpenBoard = "OnClickMainMenuBtn:b_Achievement";
constexpr const char* kMark = "OnClickMainMenuBtn:b_Achievement/Mark";

using Achievements = Journey;

TEST_F(Achievements, ReachedLevelsAreMarkedAndEachPaysOnce) {
  SeedPlain("AdCount", 100);
  Start();
  const int mana = Game().click->Mana();
  const int golden = Game().click->GoldMana();
  Wait(1.1);
  EXPECT_TRUE(IsShown(kMark));
  Tap(kOpenBoard);
  EXPECT_EQ(TextOf("LevelSum"), "0/95");

  Tap("AchievementItem13/OnClickReward", 3);
  EXPECT_FALSE(CanPress("AchievementItem13/OnClickReward"));
  EXPECT_EQ(TextOf("AchievementItem13/Description"), "Collect 300 bonus rewards");
  EXPECT_EQ(TextOf("AchievementItem13/OnClickReward/Progress"), "100 / 300 times");

  Restart();
  Wait(1.1);
  EXPECT_FALSE(IsShown(kMark));
  EXPECT_EQ(Game().click->Mana(), mana + 3 + 5);
  EXPECT_EQ(Game().click->GoldMana(), golden + 1);
  Tap(kOpenBoard);
  EXPECT_EQ(TextOf("LevelSum"), "3/95");
}

TEST_F(Achievements, ABestRecordOutlastsWhatItMeasured) {
  SeedPlain("cash", 25);
  Start();
  Wait(1.1);
  Game().click->SubtractCash(25);
  Restart();
  Tap(kOpenBoard);
  Tap("AchievementItem5/OnClickReward");
  EXPECT_EQ(TextOf("AchievementItem5/OnClickReward/Progress"), "25 / 50");
}

TEST_F(Achievements, EachIsReachedExactlyAtItsTarget) {
  struct Case {
    int idx;
    int level;
    const char* key;
    int target;
    StoreId store = StoreId::Plain;
  };
  const Case cases[] = {
      {0, 0, "ceocount", 447},
      {2, 2, "count20alba1", 11},
      {3, 1, "ceocount", 351},
      {4, 0, "count1", 50},
      {6, 0, "cashSuper", 10},
      {7, 0, "failJackpot", 3},
      {8, 4, "failJackpotComboMax", 6},
      {9, 0, "countDosa2", 10},
      {10, 0, "ReviveCount", 10, StoreId::Second},
      {14, 0, "ceocount", 200},
      {15, 1, "DungeonAch", 4, StoreId::Second},
      {16, 4, "Planets6", 1},
      {17, 0, "Pianist", 10},
      {18, 1, "Guitar", 50},
  };
  for (const auto& [idx, level, key, target, store] : cases) {
    for (const int value : {target - 1, target}) {
      Kill();
      storage.values = {{{store, key}, value}};
      Start();
      EXPECT_EQ(Game().achievementNotify->CheckCondition(idx, level), value == target)
          << "achievement " << idx << " at " << value;
    }
  }
}

// A missing term or icon, or a text that does not fit, fails the test.
TEST_F(Achievements, EveryLevelIsWordedInEveryLanguage) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (const Language& language : kLanguages) {
    for (const int level : {-kMost, 1, 2, 3, 4, kMost}) {
      Kill();
      SeedPlain("LANGUAGE", std::string(language.name));
      SeedSecond("achievementBestRecordFloat1", 9.87654e12f);
      for (int idx = 0; idx < AchievementData::kCount; ++idx) {
        SeedPlain(Key("achievement", idx), level);
      }
      Start();
      Tap(kOpenBoard);
      for (int idx = 0; idx < AchievementData::kCount; idx += 6) {
        player().FindShown("Achievement/Panel/List")->Get<ScrollView>()->ScrollTo(idx * 100.0f);
        Wait(0);
      }
      EXPECT_EQ(IsShown("OnClickReward"), level != kMost);
    }
  }
}

}  // namespace
}  // namespace drovik
