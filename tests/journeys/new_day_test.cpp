#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "support/journey.h"

namespace drovik {
namespace {

DateTime At(const char* text) {
  return DateTime::Parse(text).value_or(DateTime());
}

// The day's gifts are counted from the first start of each day, however long a run lasts.
class NewDayJourney : public Journey {
 protected:
  // Every gift of the day has been taken.
  void SeedSpentDay(const char* left) {
    SeedPlain("ExitTime", left);
    SeedPlain("Daily", 30);
    SeedSecond("mana1Cnt", 10);
    SeedSecond("buffAdCnt", 3);
  }

  // The counts of the day, as the running game has them.
  std::vector<int> Counts() {
    return {PlainStore().GetInt("Daily"), GameSave()._mana1Cnt, GameSave()._buffAdCnt};
  }
};

TEST_F(NewDayJourney, TheFirstStartOfADayCountsAfreshWhenTheLastRunEnded) {
  struct Case {
    const char* start;
    double played;
    bool counts_kept;  // the next morning, at 9
  };
  const std::vector<int> spent{30, 10, 3};
  const std::vector<int> afresh{0, 0, 0};
  for (const Case& c : {Case{"03/05/2026 23:57:00", 100, false},  // left at 23:58:40
                        Case{"03/05/2026 23:57:00", 246, false},  // played past midnight
                        Case{"03/06/2026 00:00:30", 100, true}}) {
    SCOPED_TRACE(c.start);
    storage.values.clear();
    device.SetClock(At(c.start));
    SeedSpentDay(At(c.start).AddSeconds(-20).ToText().c_str());
    Start();
    Wait(c.played);
    const DateTime left = device.Now();
    Restart(At("03/06/2026 09:00:00") - left);
    Wait(0.5);
    EXPECT_EQ(Counts(), c.counts_kept ? spent : afresh);
    // Only the hours while the game was closed count as time away.
    EXPECT_NEAR(Timers().intervalTime, At("03/06/2026 09:00:00") - left, 2);
  }
}

// A copy holds the counts of the day on which it was left, as copies always have.
TEST_F(NewDayJourney, ALoadedCopyCountsFromTheDayItWasLeft) {
  for (const auto& [copy_left, counts_kept] :
       {std::pair{"03/05/2026 08:00:00", true}, {"03/04/2026 23:00:00", false}}) {
    SCOPED_TRACE(copy_left);
    storage.values.clear();
    SeedPlain("saveSyncSlot", 1);
    SeedPlain("slot0_gold", 5000.0f);
    SeedPlain("slot0_ExitTime", copy_left);
    SeedSecond("slot0_mana1Cnt", 10);
    Start();
    Wait(0.5);
    Press({"OnClickMainMenuBtn:b_Option", "OpenSaveOption", "Slot0/OnClickLoad"});
    EXPECT_EQ(GameSave()._mana1Cnt, counts_kept ? 10 : 0);
  }
}

}  // namespace
}  // namespace drovik
