#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/ui/menu_popup.h"
#include "support/countdown_journey.h"

namespace drovik {
namespace {

constexpr double kPlayed = 150;
constexpr double kAfterReload = 3;

// A reload within a run: the time already played is no time away.
class ReloadJourney : public CountdownJourney {
 protected:
  // What the copy in the first slot holds of each countdown.
  const std::map<std::string, double> kCopied{{"goose", 500},
                                              {"daily gift", 400},
                                              {"gold buff", 2500},
                                              {"antique draw", 800},
                                              {"hermit", 250}};

  void SeedSlotCopy(DateTime left) {
    SeedPlain("saveSyncSlot", 1);
    SeedPlain("slot0_gold", 5000.0f);
    SeedPlain("slot0_ceocount", MenuPopup::kDungeonLevel);
    SeedPlain("slot0_ExitTime", left.ToText());
    SeedPlain("slot0_GooseTimer", 500.0f);
    SeedPlain("slot0_Remain", 400.0f);
    SeedSecond("slot0_buffSecond", 2500);
    SeedSecond("slot0_drawAdCooltime", 800);
    for (const char* level : {"slot0_countDosa1", "slot0_countDosa2", "slot0_countDosa3"}) {
      SeedPlain(level, 1);
    }
    SeedPlain("slot0_dosaCooltime", 250.0f);
    SeedSecond("slot0_DungeonCooldownTime", device.Now().ToText());
  }

  // Plays for a while, opens the way with `opening`, reloads with `reload` and goes on with
  // `afterwards`. Then each countdown has run on by the seconds since it was last read, or, where a
  // copy came back, by the seconds since the reload from what the copy held.
  void PlayThenReload(std::initializer_list<std::string_view> opening, std::string_view reload,
                      const std::map<std::string, double>& copied = {},
                      const std::function<void()>& afterwards = {}) {
    Start();
    Wait(kPlayed);
    const auto before = Countdowns();
    const DateTime read = device.Now();
    Press(opening);
    const DateTime reloaded = device.Now();
    Tap(reload);
    if (afterwards) afterwards();
    Wait(kAfterReload);
    auto expected = RunOn(before, device.Now() - read);
    for (const auto& [name, left] : copied) expected[name] = left - (device.Now() - reloaded);
    ExpectCountdowns(expected);
  }
};

TEST_F(ReloadJourney, ALanguageSwitchTakesNoPlayedTimeOffAnyCountdown) {
  PlayThenReload({"OnClickMainMenuBtn:b_Option", "OnClickLanguageBtn"}, "SwitchLanguage:Korean");
  EXPECT_FALSE(IsShown("OfflineReward"));
}

// The copy's own countdowns come back as they were saved, and the free-mana cool-down, which stays
// with the device, runs on.
TEST_F(ReloadJourney, ALoadedSlotKeepsItsOwnCountdowns) {
  SeedSlotCopy(device.Now());
  PlayThenReload({"OnClickMainMenuBtn:b_Option", "OpenSaveOption"}, "Slot0/OnClickLoad", kCopied);
  EXPECT_EQ(PlainStore().GetFloat("gold"), 5000.0f);
}

// The copy was left hours ago, but only the seconds since it came back are time away.
TEST_F(ReloadJourney, ACrashJustAfterLoadingASlotCountsOnlyTheTimeSince) {
  SeedSlotCopy(device.Now().AddSeconds(-2 * 3600));
  constexpr double kPlayedBeforeTheCrash = 5;
  constexpr double kAway = 20;
  // The stamps are a second apart and in whole seconds, as the hermit's countdown is kept.
  tolerance = 3;
  // Both clocks shorten the free-mana cool-down by the time away.
  also_cut["free mana"] = kAway;
  PlayThenReload({"OnClickMainMenuBtn:b_Option", "OpenSaveOption"}, "Slot0/OnClickLoad", kCopied,
                 [this] {
                   Wait(kPlayedBeforeTheCrash);
                   Kill();
                   device.Pass(kAway);
                   Start();
                 });
}

}  // namespace
}  // namespace drovik
