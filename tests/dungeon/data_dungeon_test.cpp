#include "dungeon/data_dungeon.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "support/journey.h"

namespace drovik {
namespace {

TEST(DungeonFormulas, ANewClimberStartsFromTheFirstRungOfEachUpgrade) {
  const DataDungeon fresh;
  EXPECT_EQ(fresh.GetAddGPC1(0), 0);
  EXPECT_EQ(fresh.GetAddGPC1(1), 10);
  EXPECT_EQ(fresh.GetAddGPC2(1), 20);
  EXPECT_EQ(fresh.GetCriticalGPC(0), 50);
  EXPECT_FLOAT_EQ(fresh.GetCriticalRate(0), 1);
  EXPECT_FLOAT_EQ(fresh.GetCriticalRate(1), 1.1f);
  EXPECT_EQ(fresh.GetSkill1Effect(0), 10);
  EXPECT_EQ(fresh.GetSkill1Effect(1), 15);
  EXPECT_FLOAT_EQ(fresh.GetSkill2Effect(0), 1);
  EXPECT_FLOAT_EQ(fresh.GetSkill2Effect(1), 1.1f);
  EXPECT_EQ(fresh.GetPriceAddGPC1(), 100'000);
  EXPECT_EQ(fresh.GetPriceCriticalGPC(), 100'000);
  EXPECT_EQ(fresh.GetPriceCriticalRate(), 100'000);
  EXPECT_EQ(fresh.GetPriceSkill2(), 1);
  EXPECT_EQ(fresh.GetDungeonBonusGPSBuff(), 0);
}

TEST(DungeonFormulas, TheHighestLevelsAreOneAboveTheirCaps) {
  DataDungeon top;
  top._criticalGPC = 250;
  top._criticalRate = 190;
  top._skill1 = 99;
  top._skill2 = 41;
  EXPECT_TRUE(top._checkCriticalGPCMax());
  EXPECT_TRUE(top._checkCriticalRateMax());
  EXPECT_TRUE(top._checkSkill1Max());
  EXPECT_TRUE(top._checkSkill2Max());
  EXPECT_EQ(top.GetCriticalGPC(0), 300);
  EXPECT_FLOAT_EQ(top.GetCriticalRate(0), 20);
  EXPECT_EQ(top.GetSkill1Effect(0), 500);
  EXPECT_FLOAT_EQ(top.GetSkill2Effect(0), 5);

  DataDungeon below = top;
  --below._criticalGPC;
  --below._criticalRate;
  --below._skill1;
  --below._skill2;
  EXPECT_FALSE(below._checkCriticalGPCMax());
  EXPECT_FALSE(below._checkCriticalRateMax());
  EXPECT_FALSE(below._checkSkill1Max());
  EXPECT_FALSE(below._checkSkill2Max());
  EXPECT_EQ(below.GetPriceCriticalGPC(), 25'000'000);
  EXPECT_EQ(below.GetPriceSkill2(), 40);
}

TEST(DungeonFormulas, TheFlatAddsHaveNoCap) {
  DataDungeon rich;
  rich._addGPC1 = 1000;
  rich._addGPC2 = 1000;
  EXPECT_EQ(rich.GetAddGPC1(0), 10'000);
  EXPECT_EQ(rich.GetAddGPC2(0), 20'000);
  EXPECT_EQ(rich.GetPriceAddGPC1(), 100'100'000);
}

TEST(DungeonFormulas, EachFloorAddsAPercentOnGoldPerSecondUpToAHundred) {
  DataDungeon climber;
  for (const auto& [level, percent] :
       {std::pair{1, 0}, {2, 1}, {100, 99}, {101, 100}, {102, 100}, {5000, 100}}) {
    climber._currentLevel = level;
    EXPECT_EQ(climber.GetDungeonBonusGPSBuff(), percent) << level;
  }
}

using DungeonLoading = Journey;

TEST_F(DungeonLoading, LevelsBelowOneAreMendedInTheStore) {
  for (const int stored : {0, -3}) {
    SeedSecond("DungeonCurrentLevel", stored);
    SeedSecond("DungeonSkill1", stored);
    Start();
    EXPECT_EQ(Game().d_Dungeon._currentLevel, 1);
    EXPECT_EQ(Game().d_Dungeon._skill1, 1);
    EXPECT_EQ(SecondStore().GetInt("DungeonCurrentLevel"), 1);
    EXPECT_EQ(SecondStore().GetInt("DungeonSkill1"), 1);
    EXPECT_EQ(SecondStore().GetInt("DungeonAch", -1), 0) << "no floor cleared yet";
    Kill();
  }
}

}  // namespace
}  // namespace drovik
