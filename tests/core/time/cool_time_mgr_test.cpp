#include "core/time/cool_time_mgr.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "support/journey.h"

namespace drovik {
namespace {

using CoolTimeMgrTest = Journey;

TEST_F(CoolTimeMgrTest, BothClocksShortenTheManaCoolDownButOnlyTheDevicesShortensTheBuff) {
  SeedSecond("ShopCooltime", 600);
  SeedSecond("buffSecond", 1000);
  SeedPlain("lastConnectTime", "03/05/2026 11:55:00");
  SeedPlain("ExitTime", "03/05/2026 11:59:00");
  Start();
  Wait(2.5);
  EXPECT_EQ(SecondStore().GetInt("ShopCooltime"), 600 - 300 - 60 - 2);
  EXPECT_EQ(SecondStore().GetInt("buffSecond"), 1000 - 300 - 2);
}

TEST_F(CoolTimeMgrTest, OnlyAFullBuffCycleStartsAgainWhenItRunsOut) {
  Start();
  Wait(0.5);
  for (const auto& [grants, afterwards] : {std::pair{6, 0}, {5, 5}}) {
    GameSave()._buffAdCnt = grants;
    GameSave()._buffSecond = 2;
    Wait(2);
    EXPECT_EQ(GameSave()._buffAdCnt, grants);
    Wait(1);
    EXPECT_EQ(GameSave()._buffAdCnt, afterwards);
    EXPECT_EQ(GameSave()._buffSecond, 0);
  }
}

TEST_F(CoolTimeMgrTest, PacesTheHouseAndTheHiredWorkersOnlyDuringARemodelling) {
  SeedSecond("isWorker2Working_3", true);
  Start();
  int taps = 0;
  int loads = 0;
  Game().cooltimeMgr->house_tap_due.Add(SceneRoot(), [&] { ++taps; });
  Game().cooltimeMgr->bricks_due.Add(SceneRoot(), [&](eWorkerType type, int slot) {
    EXPECT_TRUE(type == eWorkerType::worker2 && slot == 3);
    ++loads;
  });
  Wait(3);
  EXPECT_EQ(taps + loads, 0);

  Game().d_Remodeling._isRemodeling = true;
  Wait(10.5);
  EXPECT_EQ(taps, 5);
  EXPECT_NEAR(loads, 39, 2);
}

}  // namespace
}  // namespace drovik
