#include "core/game_manager.h"
#include "remodel/clicker_game.h"
#include "support/journey.h"

namespace drovik {
namespace {

using enum eWorkerType;
using RemodelingSteps = Journey;

TEST(RemodelingYieldTest, ATapGrowsWithItsLevelAndTheStepAndALoadWithItsLevelAndKind) {
  DataRemodeling data;
  for (const auto& [level, step, tap] :
       {std::tuple{0, 0, 2}, {1, 0, 4}, {0, 6, 14}, {4, 13, 140}}) {
    data._brickPerClickLv = level;
    data._type = step;
    EXPECT_EQ(data.GetBrickPerClick(), tap) << level << " " << step;
  }
  for (const auto& [level, apprentice, master] : {std::tuple{0, 4, 8}, {1, 8, 16}, {9, 40, 80}}) {
    data._brickPerSecLv = level;
    EXPECT_EQ(data.GetBrickPerSec(worker1), apprentice) << level;
    EXPECT_EQ(data.GetBrickPerSec(worker2), master) << level;
  }
}

TEST_F(RemodelingSteps, AStoredStepOutsideTheFourteenIsReadAsTheNearestAndWrittenBackSo) {
  for (const auto& [stored, step] : {std::pair{20, 14}, {-3, 0}, {7, 7}}) {
    SeedSecond("remodelingType", stored);
    Start();
    Game().d_Remodeling.Save();
    EXPECT_EQ(Game().d_Remodeling._type, step) << stored;
    EXPECT_EQ(SecondStore().GetInt("remodelingType"), step) << stored;
  }
}

TEST_F(RemodelingSteps, EachFinishedStepAddsItsWholePercent) {
  Start();
  for (const auto& [step, percent] : {std::pair{0, 0}, {1, 5}, {6, 105}, {7, 140}, {14, 420}}) {
    Game().d_Remodeling._type = step;
    EXPECT_EQ(ClickerGame::GetTotalReward(), percent) << step;
  }
}

}  // namespace
}  // namespace drovik
