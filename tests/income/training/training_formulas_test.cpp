#include "income/training/alba_training_slot.h"
#include "support/shopping.h"

namespace drovik {
namespace {

using TrainingFormulas = Shopping;

TEST_F(TrainingFormulas, PricesGainsAndGaugesGrowWithTheLevels) {
  Start();
  Save& save = GameSave();
  const struct {
    int alba, exp_level, gps_level;
    double exp_price, gps_price, sweat;
    float seconds;
  } cases[] = {
      {0, 0, 0, 5, 100, 1, 2},
      {0, 1, 1, 9, 105, 2, 1.98f},
      {0, 2, 10, 15, 162, 3, 1.9602f},
      {10, 0, 0, 55, 1100, 11, 22},
  };
  for (const auto& [alba, exp_level, gps_level, exp_price, gps_price, sweat, seconds] : cases) {
    SCOPED_TRACE(Key("worker ", alba) + Key(" at ", exp_level) + Key("/", gps_level));
    save._albaTrainingLv[alba] = exp_level;
    save._albaTrainingGpsLv[alba] = gps_level;
    EXPECT_EQ(save.GetPracticeExpUpCost(alba), exp_price);
    EXPECT_EQ(save.GetPracticeGpsUpCost(alba), gps_price);
    EXPECT_EQ(save.GetAlbaExpAmount(alba), sweat);
    EXPECT_FLOAT_EQ(save.GetExpTime(alba), seconds);
  }
  save._albaTrainingLv[0] = AlbaTrainingSlot::EXP_UP_LIMIT;
  EXPECT_LT(save.GetExpTime(0), 1);
  EXPECT_GT(save.GetExpTime(0), 0.99f);
}

TEST_F(TrainingFormulas, TheTotalBonusSumsEachWorkersIncomeLevels) {
  SeedPlain("count1", 25);
  SeedSecond("albaTrainingGpsLv0", 10);
  SeedSecond("albaTrainingGpsLv10", 5);
  Start();
  EXPECT_FLOAT_EQ(GameSave().GetPracticeTotalGpsBuff(), 1.065f);
  Open("m_Training");
  EXPECT_TRUE(Shows(": 6.5%"));
}

}  // namespace
}  // namespace drovik
