#include "services/ad_admob.h"

#include <map>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "support/journey.h"
#include "tapping/click.h"

namespace drovik {
namespace {

using enum eADMOB_REWARD_TYPE;

class BonusRewardTest : public Journey {
 protected:
  void SetUp() override {
    Start();
    Wait(0.1);  // the server's time starts a new day
  }

  static void Ask(eADMOB_REWARD_TYPE type, int times = 1) {
    for (int i = 0; i < times; ++i) Game().ad_admob->OnClickAds(type);
  }
  static int Grants() { return PlainStore().GetInt("AdCount", -1); }
};

TEST_F(BonusRewardTest, SingleManaStopsAtTenADay) {
  const int before = Game().click->Mana();
  Ask(cash, 11);
  EXPECT_EQ(Game().click->Mana() - before, 10);
  EXPECT_EQ(Grants(), 10);
}

TEST_F(BonusRewardTest, RandomManaIsMostlyThreeAndStartsTheCoolDown) {
  std::map<int, int> times;
  for (int i = 0; i < 2000; ++i) {
    const int before = Game().click->Mana();
    Ask(RandomMana);
    ++times[Game().click->Mana() - before];
  }
  EXPECT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[4], 140, 35);
  EXPECT_NEAR(times[5], 60, 25);
  EXPECT_EQ(Game().cooltimeMgr->_coolTime, 1800);
}

TEST_F(BonusRewardTest, TheGoldBuffGrowsToAnHourAndTheSixthGrantDoublesIt) {
  Ask(TotalBuff);
  EXPECT_EQ(GameSave()._buffSecond, 600);
  EXPECT_TRUE(Shows(Tr("MsgBuff10min")));
  Ask(TotalBuff, 4);
  Wait(2);

  GameSave()._buffSecond = 3100;
  Ask(TotalBuff);
  EXPECT_EQ(GameSave()._buffSecond, 3600);
  EXPECT_EQ(GameSave().BuffValue(), 2);
  EXPECT_TRUE(Shows(Tr("MsgBuff3x")));
}

TEST_F(BonusRewardTest, TheFlyingCanPaysTenMinutesWithTheCamera) {
  GameSave().albaLevels[0] = 1;
  Game().d_Antique._antiqueLv[static_cast<int>(eAntique::Camera)] = 50;
  const float before = Game().click->totalGold;
  Ask(FlyingCan);
  EXPECT_EQ(Game().click->totalGold - before, 600 * 2 * 1.5f);
}

TEST_F(BonusRewardTest, AFeatureIsGrantedOnlyItsOwnRequest) {
  int granted = 0;
  Game().ad_admob->Request(Dungeon, SceneRoot(), [&] { ++granted; });
  Ask(AlbaTrainingAutoTime);
  Ask(static_cast<eADMOB_REWARD_TYPE>(13));
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Grants(), 2);
}

}  // namespace
}  // namespace drovik
