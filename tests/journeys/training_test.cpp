#include "platform/widgets/button.h"
#include "support/shopping.h"

namespace drovik {
namespace {

class TrainingJourney : public Shopping {
 protected:
  TrainingJourney() {
    SeedPlain("count1", 25);
    SeedPlain("count2", 24);
  }

  static double Sweat() { return GameSave()._albaTrainingExp[0]; }
};

TEST_F(TrainingJourney, AGaugeStartsWithThePanelAndThenRunsForGood) {
  Start();
  Wait(3);
  EXPECT_EQ(Sweat(), 0);

  Open("m_Training");
  EXPECT_FALSE(IsShown("Trainee0/Lock"));
  EXPECT_TRUE(IsShown("Trainee1/Lock"));
  Back();
  Wait(6.5);
  EXPECT_EQ(Sweat(), 3);
  EXPECT_EQ(GameSave()._albaTrainingGetExpTime[1], 0);

  Restart(3600);
  EXPECT_EQ(Sweat(), 3);
  Wait(1.5);
  EXPECT_EQ(Sweat(), 4);
}

TEST_F(TrainingJourney, ATapBuysOneLevelAndAHoldBuysUntilItEnds) {
  SeedSecond("albaTrainingExp0", 1e6);
  Start();
  const float untrained = GameSave().GetGoldPerSec();
  Open("m_Training");
  Tap("Trainee0/Exp/ExpUpClick");
  Wait(0.5);
  EXPECT_EQ(GameSave()._albaTrainingLv[0], 1);
  EXPECT_EQ(Sweat(), 1e6 - 5);

  // Shorter than a frame.
  auto& button = *player().FindShown("Trainee0/Exp/ExpUpClick")->Get<Button>();
  button.OnPress({});
  button.OnRelease();
  button.OnClick();
  Wait(0.5);
  EXPECT_EQ(GameSave()._albaTrainingLv[0], 2);

  // A click with no press before it, as when the button was disabled at the touch.
  button.OnClick();
  Wait(0.5);
  EXPECT_EQ(GameSave()._albaTrainingLv[0], 3);

  Hold("Trainee0/Gps/GpsUpClick", 1.5);
  const int level = GameSave()._albaTrainingGpsLv[0];
  EXPECT_NEAR(level, 15, 2);
  EXPECT_EQ(analytics.Count("AlbaTraining_1_GpsLv_9"), 1);
  EXPECT_EQ(analytics.Count("AlbaTraining_1_GpsLv_10"), 0);
  Wait(1);

  Restart();
  EXPECT_EQ(GameSave()._albaTrainingGpsLv[0], level);
  EXPECT_FLOAT_EQ(GameSave().GetGoldPerSec(), untrained * (1 + 0.001f * static_cast<float>(level)));
}

TEST_F(TrainingJourney, LevelsEndWithTheSweatOrAtTheLimit) {
  SeedSecond("albaTrainingExp0", 1e6);
  SeedSecond("albaTrainingLv0", 68);
  SeedSecond("albaTrainingGpsLv0", 200);
  Start();
  Open("m_Training");
  EXPECT_FALSE(CanPress("Trainee0/Gps/GpsUpClick"));
  Hold("Trainee0/Exp/ExpUpClick", 0.5);
  EXPECT_EQ(GameSave()._albaTrainingLv[0], 69);
  EXPECT_EQ(TextOf("Trainee0/Exp/ExpUpClick"), "MAX");
  EXPECT_EQ(TextOf("Trainee0/Exp/Step"), "70");
}

}  // namespace
}  // namespace drovik
