#include <algorithm>
#include <climits>
#include <cmath>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "support/journey.h"

namespace drovik {
namespace {

using FeatureDataTest = Journey;

TEST(RevivalCoefficientTest, TheLevelPartGrowsBlockByBlock) {
  for (const auto& [level, part] : {std::pair{299, 0},
                                    {300, 1},
                                    {304, 1},
                                    {305, 2},
                                    {349, 10},
                                    {350, 12},
                                    {549, 380},
                                    {550, 410},
                                    {849, 3680},
                                    {850, 3770},
                                    {899, 4580},
                                    {900, 4680},
                                    {904, 4680},
                                    {905, 4780},
                                    {950, 5680},
                                    {INT_MAX, INT_MAX}}) {
    EXPECT_EQ(DataRevival::GetCoefficientOnlyDrovikLv(level), part) << level;
  }
}

TEST_F(FeatureDataTest, ARevivalAddsAllFourParts) {
  SeedSecond("ClickReviveCoefficient", 5);
  Start();
  Save& save = GameSave();
  save.counterp.fill(1);
  save.lv_city.fill(2);
  save.counter = {1, 1, 1, 1, 1, 1, 0};
  save._albaTrainingGpsLv[0] = 125;
  Game().d_Remodeling._type = 2;

  Game().d_Revival.SetCoefficient(305);
  EXPECT_EQ(Game().d_Revival.CoefficientAssets, (std::array{0, 0, 60, 0, 0, 300, 0}));
  EXPECT_EQ(SecondStore().GetInt("ClickReviveCoefficient"), 5 + 2 + 360 + 12 + 15);
  EXPECT_EQ(SecondStore().GetInt("ReviveCount"), 1);
}

TEST_F(FeatureDataTest, TheDungeonMendsItsLevelsAndKeepsItsRecord) {
  SeedSecond("DungeonSkill2", 0);
  Start();
  EXPECT_EQ(SecondStore().GetInt("DungeonSkill2"), 1);
  Game().d_Dungeon.CurrentLevelClear();
  EXPECT_FALSE(SecondStore().Has("DungeonAch"));
  Restart();
  EXPECT_EQ(SecondStore().GetInt("DungeonAch"), 1);
  Game().d_Dungeon.CurrentLevelClear();
  EXPECT_EQ(SecondStore().GetInt("DungeonAch"), 2);
}

TEST_F(FeatureDataTest, ADungeonUpgradeTakesNothingAtItsCap) {
  SeedSecond("myGoldbar", 6e7f);
  SeedSecond("criticalGPC", 249);
  SeedSecond("DungeonSkill2", 40);
  SeedPlain("cash", 100);
  Start();
  DataDungeon& dungeon = Game().d_Dungeon;
  for (int i = 0; i < 2; ++i) {
    dungeon.LevelUpCriticalGPC();
    dungeon.LevelUpSkill2();
  }
  EXPECT_EQ(SecondStore().GetFloat("myGoldbar"), 3.5e7f);
  EXPECT_EQ(dungeon.GetCriticalGPC(0), 300);
  EXPECT_EQ(PlainStore().GetInt("cash"), 60);
  EXPECT_FLOAT_EQ(dungeon.GetSkill2Effect(0), 5);
}

TEST(RemodelingDataTest, UpgradesGrowDearerUntilNothingPaysForThem) {
  DataRemodeling data;
  for (const auto& [level, tap, worker] : {std::tuple{0, 100, 100},
                                           {1, 110, 112},
                                           {2, 120, 126},
                                           {3, 133, 142},
                                           {5, 161, 183},
                                           {10, 274, 363},
                                           {20, 937, 1893},
                                           {50, 241'641, 7'485'304}}) {
    data._brickPerClickLv = data._brickPerSecLv = level;
    EXPECT_EQ(data.GetBrickPerClickCost(), tap);
    EXPECT_EQ(data.GetBrickPerSecCost(), worker);
  }
  data._brickPerClickLv = 150;
  EXPECT_TRUE(std::isinf(data.GetBrickPerClickCost()));
  data._brickPerSecLv = 120;
  EXPECT_TRUE(std::isinf(data.GetBrickPerSecCost()));
}

TEST_F(FeatureDataTest, FinishingARemodellingStepKeepsOnlyTheBoosts) {
  SeedSecond("remodelingType", 13);
  SeedSecond("brickPerSecLv", 1);
  SeedSecond("brickBoostApplyTime", 90);
  for (const char* key : {"isWorker1Working_0", "isWorker1Working_2", "isWorker2Working_9"}) {
    SeedSecond(key, true);
  }
  Start();
  DataRemodeling& data = Game().d_Remodeling;
  EXPECT_EQ(data.GetWorkerIndex(eWorkerType::worker1), 1);
  EXPECT_EQ(data.GetTotalBrickPerSec(), 32);

  data.FinishRemodeling();
  EXPECT_EQ(SecondStore().GetInt("remodelingType"), 14);
  EXPECT_EQ(SecondStore().GetInt("brickPerSecLv"), 0);
  EXPECT_FALSE(SecondStore().GetBool("isWorker2Working_9"));
  EXPECT_EQ(SecondStore().GetInt("brickBoostApplyTime"), 90);
}

TEST_F(FeatureDataTest, AnUnreadableAttendanceDateCountsAsYesterday) {
  for (const auto& [stored, read] : {std::pair{"2026.02.27 00:00:00", "2026/02/27 00:00:00"},
                                     {"", "2026/03/04 00:00:00"},
                                     {"2026/02/31", "2026/03/04 00:00:00"}}) {
    SeedSecond("saveTime", stored);
    Start();
    EXPECT_EQ(Game().d_Attendance.saveTime.ToDayText(), read) << stored;
  }
}

}  // namespace
}  // namespace drovik
