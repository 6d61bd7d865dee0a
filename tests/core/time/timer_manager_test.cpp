#include "core/time/timer_manager.h"

#include <climits>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "support/journey.h"

namespace drovik {
namespace {

class TimerManagerTest : public Journey {
 protected:
  TimerManagerTest() { settings.Set("time_server", "https://time.invalid/"); }

  void ServeTime(const std::string& text) { web.pages["https://time.invalid/timer.php"] = text; }
};

TEST_F(TimerManagerTest, MeasuresTheTimeAwayAndStartsNewDays) {
  struct Case {
    const char* left;
    float seconds;
    bool same_day;
  };
  ServeTime("04/05/2026 00:01:00");
  for (const Case& c :
       {Case{"04.05.2026 00:00:15", 45, true}, Case{"04/04/2026 23:59:00", 120, false},
        Case{"03/05/2026 00:01:00", 31 * 86'400, false}, Case{"", 86'400, false},
        Case{"soon", 86'400, false}}) {
    SCOPED_TRACE(c.left);
    storage.values.clear();  // a save from before the counted day had a key of its own
    SeedPlain("ExitTime", c.left);
    SeedSecond("mana1Cnt", 10);
    SeedSecond("buffAdCnt", 3);
    SeedSecond("drawAdCooltime", 600);
    Start();
    Wait(0.1);
    EXPECT_EQ(Timers().intervalTime, c.seconds);
    EXPECT_EQ(Game().d_Antique._drawAdCooltime, 600 - static_cast<int>(c.seconds));
    EXPECT_EQ(GameSave()._mana1Cnt, c.same_day ? 10 : 0);
    EXPECT_EQ(GameSave()._buffAdCnt, c.same_day ? 3 : 0);
  }
}

TEST_F(TimerManagerTest, AnAbsenceOfCenturiesLeavesTheCoolDownsReady) {
  ServeTime("04/05/2026 00:01:00");
  SeedPlain("ExitTime", "01/01/0001 00:00:00");
  SeedSecond("drawAdCooltime", -5);
  Start();
  Wait(2);
  EXPECT_EQ(Game().d_Antique._drawAdCooltime, INT_MIN);
  EXPECT_LT(Game().cooltimeMgr->_coolTime, 0);
}

TEST_F(TimerManagerTest, ACountdownHearsOfTheTimeAwayOnceEvenIfTheServerIsLate) {
  SeedPlain("ExitTime", "04/05/2026 00:00:00");
  Start();
  std::vector<float> heard;
  const auto listen = [&] {
    Timers().WhenTimeAwayIsKnown(SceneRoot(), [&](float seconds) { heard.push_back(seconds); });
  };
  listen();
  Wait(1);
  EXPECT_TRUE(heard.empty());

  for (const char* time : {"04/05/2026 00:01:00", "04/05/2026 00:09:00"}) {
    ServeTime(time);
    Timers().SetServerTime();
    Wait(0.1);
  }
  EXPECT_EQ(heard, (std::vector{60.0f}));
  listen();
  EXPECT_EQ(heard, (std::vector{60.0f, 60.0f}));
}

// The first scene of the run never heard the server, so the next one has been played through.
TEST_F(TimerManagerTest, AnAnswerAfterAReloadBringsNoTimeAwayButStillTurnsTheDay) {
  SeedPlain("ExitTime", "04/04/2026 23:00:00");
  SeedSecond("mana1Cnt", 10);
  SeedSecond("drawAdCooltime", 600);
  Start();
  Wait(100);
  ReloadScene();
  ServeTime("04/05/2026 00:05:00");
  Wait(0.1);
  EXPECT_EQ(Timers().m_ServerTime.ToText(), "04/05/2026 00:05:00");
  EXPECT_EQ(Timers().intervalTime, 0);
  EXPECT_FALSE(Timers().isDay);
  EXPECT_EQ(GameSave()._mana1Cnt, 0);
  EXPECT_NEAR(Game().d_Antique._drawAdCooltime, 500, 1);
}

TEST_F(TimerManagerTest, FetchesAgainInTheLastSecondOfTheDay) {
  ServeTime("04/05/2026 23:59:50");
  Start();
  Wait(8.5);
  ServeTime("04.05.2026 23:59:59");
  Wait(0.3);
  EXPECT_EQ(Timers().m_ServerTime.ToText(), "04/05/2026 23:59:50");
  Wait(0.5);
  EXPECT_EQ(Timers().m_ServerTime.ToText(), "04/05/2026 23:59:59");
}

TEST_F(TimerManagerTest, AFailedNetworkCheckDropsItsAction) {
  Start();
  std::string ran;
  const auto ask = [&](char action) {
    Timers().AddCheckNetworkEvent(SceneRoot(), [&ran, action] { ran += action; });
    Timers().CheckNetwork();
    Wait(0.1);
  };
  ask('a');
  EXPECT_TRUE(Shows("네트워크 연결이 되어 있지 않습니다"));

  ServeTime("04/05/2026 00:00:00");
  ask('b');
  ask('c');  // too soon after
  Wait(0.3);
  ask('d');
  EXPECT_EQ(ran, "bd");
}

TEST_F(TimerManagerTest, TimestampsGiveTheSecondsLeft) {
  Start();
  EXPECT_EQ(TimerManager::GetTimeSpan("stamp", 30), 0);
  TimerManager::SetTimer("stamp", 90);
  EXPECT_NEAR(TimerManager::GetTimeSpan("stamp", 30), 120, 1);
  PlainStore().SetString("stamp", "rubbish");
  EXPECT_EQ(TimerManager::GetTimeSpan("stamp", 30), -86'400);
}

}  // namespace
}  // namespace drovik
