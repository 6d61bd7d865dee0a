#include <limits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/assets/item_buy.h"
#include "income/assets/total_asset.h"
#include "platform/widgets/image.h"
#include "remodel/brick_effects.h"
#include "remodel/clicker_game.h"
#include "support/shopping.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using enum eWorkerType;

constexpr Vec2 kOnTheHouse{300, 560};

DataRemodeling& Work() {
  return Game().d_Remodeling;
}

class Remodelling : public Shopping {
 protected:
  void SeedBuildings() { SeedRange("counter", 1, Config::LAND_CNT, 1); }
  void Enter(int step) { Tap(Key("Step", step) + "/OnButtonClick"); }
  void StartOnTheSite(int step = 0) {
    SeedBuildings();
    SeedSecond("remodelingType", step);
    Start();
    Open("m_Remodeling");
    Enter(step);
  }
  // By the rise of the cottage's value in one second.
  float Appreciation() {
    const float before = Game().totalAsset->lands[0].nowPrice;
    Wait(1);
    return Game().totalAsset->lands[0].nowPrice - before;
  }
};

TEST_F(Remodelling, ABoughtBuildingIsRemodelledAndRewardsItsOwner) {
  SeedPlain("gold", Config::LAND_COSTS[0]);
  SeedPlain("count1", 5);
  Start();
  Open("m_Remodeling");
  EXPECT_FALSE(CanPress("OnButtonClick"));
  EXPECT_TRUE(Shows("Leaky Cottage needs\n\n: Buy Leaky Cottage"));
  EXPECT_TRUE(Shows(": Buy Draughty Flats\nLeaky Cottage Remodel"));
  EXPECT_FALSE(IsShown("SelectPanel:1/Mark"));

  Tap("SelectPanel:0");
  Tap("LandBuy:1");
  EXPECT_TRUE(IsShown("SelectPanel:1/Mark"));
  const float income = GameSave().GetGoldPerSec();
  const float rise = Appreciation();
  EXPECT_EQ(TextOf("Asset0/Prices/NowPrice"), "Now 200M300K");
  Tap("SelectPanel:1");
  EXPECT_FALSE(CanPress("ClickHouse"));
  Enter(0);
  EXPECT_TRUE(Shows("Leaky Cottage Remodel"));
  EXPECT_EQ(audio.VolumeOf("music/Remodeling"), 1);

  Tap("ClickerGame/House", 50);
  EXPECT_EQ(TextOf("ClickerGame/Count"), "100 bricks");
  Tap("BpcUpClick");
  EXPECT_TRUE(Shows("Hammer Lv1\n2 -> 3"));
  Tap("OnClickAddWorker1");
  EXPECT_TRUE(Shows("Bricks 4 / tap\nBricks 4 / sec"));
  EXPECT_FALSE(CanPress("CheckComplete"));

  Work()._brick = Config::REMODELING_GOAL[0] - 4;
  Tap("ClickerGame/House");
  Wait(1);
  EXPECT_TRUE(Shows("Leaky Cottage Value rises 2x\nGold per second +5%\n(Total bonus +5%)"));
  Tap("OnClickCompleteConfirmButton");
  EXPECT_EQ(audio.VolumeOf("music/Remodeling"), 0);
  EXPECT_TRUE(IsShown("Step0/OnButtonClick/Complete"));
  Enter(0);
  EXPECT_FALSE(IsShown("ClickerGame"));
  EXPECT_FALSE(CanPress("Step1/OnButtonClick"));

  EXPECT_FLOAT_EQ(GameSave().GetGoldPerSec(), income * 1.05f);
  EXPECT_NEAR(Appreciation(), 2 * rise, rise / 10);
  EXPECT_EQ(Game().totalAsset->itemBuy->img_wall[0]->sprite(), "buildings/house1_1");
  EXPECT_EQ(Work()._brick, 0);
}

TEST_F(Remodelling, AllFourteenStepsGive420PercentUntilARevival) {
  SeedPlain("ceocount", 300);
  StartOnTheSite();
  for (int step = 0; step < DataRemodeling::REMODELING_MAX; ++step) {
    if (step > 0) Enter(step);
    Work()._brick = Config::REMODELING_GOAL[step];
    Tap("ClickerGame/House");
    Tap("CheckComplete");
    Wait(0.3);
    EXPECT_TRUE(Shows(step < 7 ? "Value rises 2x" : "Value rises 3x")) << step;
    Tap("OnClickCompleteConfirmButton");
  }
  EXPECT_TRUE(Shows("Total bonus +420%"));
  EXPECT_FALSE(IsShown("Current") || IsShown("Padlock"));

  Tap("OnClickMainMenuBtn:m_Revival");
  EXPECT_TRUE(Shows("Remodelling (420%): +420%"));
  Tap("OnClickRevival");
  Tap("OnClickRevive");
  Wait(5);
  Tap("OnClickMainMenuBtn:m_Remodeling");
  EXPECT_TRUE(Shows("Total bonus +0%"));
  EXPECT_FALSE(CanPress("OnButtonClick"));
}

TEST_F(Remodelling, WorkGoesOnInSilenceBehindTheClosedScreenAndAfterARestart) {
  SeedPlain("cash", 5);
  StartOnTheSite();
  Tap("OnClickAddWorker1");
  Tap("OnClickAddWorker2");
  Restart(3600);
  const double before = Work()._brick;
  EXPECT_LT(before, 20);
  Wait(10.1);
  // Five taps of 2, and some 38 loads each of 4 and of 8.
  EXPECT_NEAR(Work()._brick - before, 5 * 2 + 38 * 12, 24);
  EXPECT_EQ(audio.TimesPlayed("effects/Pop"), 0);
}

TEST_F(Remodelling, AGoalReachedBehindTheClosedScreenCompletesOnReturning) {
  StartOnTheSite();
  Back();
  EXPECT_FALSE(IsShown("ClickerGame"));
  Work()._brick = 2.5e6;
  Wait(1.1);
  EXPECT_EQ(TextOf("Board/Progress"), "250%");
  EXPECT_EQ(TextOf("Current/Percent"), "100.0%");
  Enter(0);
  EXPECT_TRUE(IsShown("CompletePopup"));

  Back();
  Wait(1);
  Enter(1);
  EXPECT_FALSE(IsShown("CompletePopup"));
  Tap("ClickerGame/OnClickCloseButton");
  Back();
  EXPECT_FALSE(IsShown("RealEstateTabs"));
  const float gold = Gold();
  Tap("PlayField");
  EXPECT_GT(Gold(), gold);
}

TEST_F(Remodelling, SixFingersCountOnceEachAndEarnNoGold) {
  StartOnTheSite();
  const float gold = Gold();
  for (int finger = 0; finger < 7; ++finger) {
    player().engine().input().PointerDown(finger, kOnTheHouse);
  }
  Wait(1);
  EXPECT_EQ(Work()._brick, 6 * 2);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(Remodelling, ThreeApprenticesAreFreeAndEveryOtherHireCostsMana) {
  SeedPlain("cash", 4);
  StartOnTheSite();
  Tap("OnClickAddWorker2");
  EXPECT_EQ(Work().GetWorkerCount(worker2), 0);
  Back();  // the lack of mana
  Tap("OnClickAddWorker1", 3);
  EXPECT_EQ(Game().click->Mana(), 4);
  EXPECT_EQ(analytics.Count("Remodeling_Worker1"), 0);

  Game().click->AddCash(96);
  Tap("OnClickAddWorker1", 8);
  Tap("OnClickAddWorker2", 11);
  EXPECT_EQ(Game().click->Mana(), 100 - 7 * 3 - 10 * 5);
  EXPECT_EQ(analytics.Count("Remodeling_Worker1"), 7);
  EXPECT_EQ(analytics.Count("Remodeling_Worker2"), 10);
  EXPECT_TRUE(IsShown("apprentice10") && IsShown("master10"));
  EXPECT_TRUE(Shows("Bricks 120 / sec"));

  // Far more loads than the pools hold.
  Wait(5);
  EXPECT_EQ(std::ssize(Game().remodeling->effects->object().children()), 2 * BrickEffects::MAX);
  EXPECT_TRUE(Shows("+8"));
}

TEST_F(Remodelling, AHeldUpgradeRepeatsUntilItIsReleasedOrTheBricksRunShort) {
  StartOnTheSite();
  Work()._brick = 700;
  Hold("BpcUpClick", 0.25);
  Wait(0.3);
  EXPECT_EQ(Work()._brickPerClickLv, 3);
  EXPECT_EQ(Work()._brick, 700 - 100 - 110 - 120);
  Hold("BpsUpClick", 1);
  EXPECT_EQ(Work()._brickPerSecLv, 3);

  // A press so quick that no frame sees it held.
  Work()._brick = 1000;
  const Vec2 button = *player().Reach("BpcUpClick");
  player().engine().input().PointerDown(0, button);
  player().engine().input().PointerUp(0, button);
  Wait(0.5);
  EXPECT_EQ(Work()._brickPerClickLv, 4);
}

TEST_F(Remodelling, AnInfiniteCostReadsAsTheMaximumAndIsNeverPaid) {
  SeedSecond("brickPerClickLv", 150);
  StartOnTheSite();
  EXPECT_EQ(TextOf("BpcUpClick/Price"), "MAX");
  Work()._brick = std::numeric_limits<double>::infinity();
  Tap("BpcUpClick");
  EXPECT_EQ(Work()._brickPerClickLv, 150);
}

TEST_F(Remodelling, ASaveThatIsStillAtWorkAfterTheLastStepShowsAFinishedTown) {
  SeedBuildings();
  SeedSecond("remodelingType", 99);
  SeedSecond("isRemodeling", true);
  SeedSecond("isWorker1Working_9", true);
  Start();
  Tap("OnClickMainMenuBtn:m_Remodeling");
  Wait(3);
  EXPECT_EQ(TextOf("Board/Progress"), "100%");
  EXPECT_TRUE(Shows("Total bonus +420%"));
}

TEST_F(Remodelling, ABoostCountsDownSignalsItsEndOnceAndChangesNoYield) {
  SeedPlain("cash", 1);
  StartOnTheSite();
  Tap("OnClickBrickBoostSkill");
  Tap("OnClickBrickBoostWithMana");
  EXPECT_EQ(Game().click->Mana(), 0);
  EXPECT_EQ(TextOf("OnClickBrickBoostSkill/Time"), "10:00");
  EXPECT_TRUE(Shows("Bricks 2 / tap"));
  Tap("OnClickBrickBoostSkill");
  EXPECT_FALSE(IsShown("BoostPopup"));

  Work()._brickBoostApplyTime = 2;
  Wait(4);
  EXPECT_FALSE(IsShown("OnClickBrickBoostSkill/Time"));
  EXPECT_TRUE(IsShown("OnClickBrickBoostSkill/Mark"));
  Tap("OnClickBrickBoostSkill");
  Tap("OnClickBrickBoostWithMana");
  Back();  // the lack of mana
  EXPECT_LT(Work()._brickBoostApplyTime, 0);
  Tap("OnClickBrickBoostWithAd");
  EXPECT_EQ(Work()._brickBoostApplyTime, 600);
  EXPECT_FALSE(IsShown("OnClickBrickBoostSkill/Mark"));
}

TEST_F(Remodelling, ABonusRewardStartsOnlyTheBoostThatAskedForIt) {
  StartOnTheSite();
  Tap("OnClickAddWorker1");
  Tap("OnClickBrickBoostSkill");
  Tap("OnClickBrickBoostWithAd");
  EXPECT_EQ(TextOf("OnClickBrickBoostSkill/Time"), "10:00");
  Wait(601);
  EXPECT_FALSE(IsShown("OnClickBrickBoostSkill/Time"));

  Tap("OnClickWorkerBoostSkill");
  Tap("OnClickWorkerBoostWithAd");
  EXPECT_EQ(Work()._workerBoostApplyTime, 600);
  EXPECT_LT(Work()._brickBoostApplyTime, 0);
  EXPECT_FALSE(IsShown("OnClickBrickBoostSkill/Time"));
  EXPECT_EQ(PlainStore().GetInt("AdCount"), 2);
}

TEST_F(Remodelling, TheWorkerBoostNeedsAWorkerAndEndsQuietlyBehindTheClosedScreen) {
  StartOnTheSite();
  Tap("OnClickWorkerBoostSkill");
  EXPECT_TRUE(Shows("일꾼을 추가하세요"));
  EXPECT_FALSE(IsShown("BoostPopup"));
  Wait(1.6);
  Tap("OnClickAddWorker1");
  Tap("OnClickWorkerBoostSkill");
  Tap("OnClickWorkerBoostWithAd");
  EXPECT_EQ(TextOf("OnClickWorkerBoostSkill/Time"), "10:00");

  Back();
  Work()._workerBoostApplyTime = 1;
  Wait(3);
  Enter(0);
  EXPECT_FALSE(IsShown("OnClickWorkerBoostSkill/Time"));
  EXPECT_FALSE(IsShown("OnClickWorkerBoostSkill/Mark"));
}

}  // namespace
}  // namespace drovik
