#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "core/ui/menu_popup.h"
#include "support/journey.h"

namespace drovik {
namespace {

constexpr double kPlayed = 150;
constexpr double kAfterReload = 3;

// A reload within a run: the time already played is no time away.
class ReloadJourney : public Journey {
 protected:
  // Every countdown that time away shortens, running, with no time away at this start.
  ReloadJourney() {
    SeedPlain("ExitTime", device.Now().ToText());
    SeedPlain("lastConnectTime", device.Now().ToText());
    // Nothing that opens at a start stands in the way.
    SeedPlain("StartPopup_NoticeSave", 1);
    SeedPlain("evt_2015xmas_present", 1);
    SeedPlain("IsOpenDungeonFirst", 0);
    SeedPlain("ceocount", MenuPopup::kDungeonLevel);
    SeedPlain("GooseTimer", 600.0f);
    SeedPlain("Remain", 600.0f);
    SeedSecond("buffSecond", 3000);
    SeedSecond("ShopCooltime", 1500);
    SeedSecond("drawAdCooltime", 900);
    for (const char* level : {"countDosa1", "countDosa2", "countDosa3"}) SeedPlain(level, 1);
    SeedPlain("dosaCooltime", 300.0f);  // a whole nap at these levels
    SeedSecond("DungeonCooldownTime", device.Now().ToText());
  }

  // What the copy in the first slot holds of each countdown.
  const std::map<std::string, double> kCopied{{"goose", 500},
                                              {"daily gift", 400},
                                              {"gold buff", 2500},
                                              {"antique draw", 800},
                                              {"hermit", 250}};

  // How far a countdown may be off, in seconds.
  double tolerance = 1;
  // Seconds that a countdown loses besides its own running.
  std::map<std::string, double> also_cut;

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

  // The seconds left on each, as the running game has them.
  std::map<std::string, double> Countdowns() {
    std::map<std::string, double> left{
        {"goose", PlainStore().GetFloat("GooseTimer")},
        {"daily gift", PlainStore().GetFloat("Remain")},
        {"gold buff", GameSave()._buffSecond},
        {"free mana", Game().cooltimeMgr->_coolTime},
        {"antique draw", Game().d_Antique._drawAdCooltime},
        {"hermit", PlainStore().GetFloat("dosaCooltime")},
        {"dungeon", 0},
    };
    Tap("OnClickMainMenuBtn:m_Dungeon");
    if (IsShown("Cooldown/Panel/Timer")) {
      const std::string text = TextOf("Cooldown/Panel/Timer");  // "mm:ss"
      left["dungeon"] = std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3));
    }
    Tap("OnClickLobbyClose");
    return left;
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
    for (const auto& [name, left] : Countdowns()) {
      const auto copy = copied.find(name);
      const double expected = copy != copied.end() ? copy->second - (device.Now() - reloaded)
                                                   : before.at(name) - (device.Now() - read);
      EXPECT_NEAR(left, expected - also_cut[name], tolerance) << name;
    }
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
  // Like any crash, it counts again what was played since the last save, with the commit's lag and
  // the server's whole seconds.
  tolerance += kPlayedBeforeTheCrash + 1;
  // Both clocks shorten the free-mana cool-down by the time away.
  also_cut["free mana"] = kPlayedBeforeTheCrash + kAway;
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
