#include "support/countdown_journey.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "core/ui/menu_popup.h"

namespace drovik {

CountdownJourney::CountdownJourney() {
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

std::map<std::string, double> CountdownJourney::Countdowns() {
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

std::map<std::string, double> CountdownJourney::RunOn(std::map<std::string, double> before,
                                                      double seconds) {
  for (auto& [name, left] : before) left -= seconds;
  return before;
}

void CountdownJourney::ExpectCountdowns(const std::map<std::string, double>& expected) {
  for (const auto& [name, left] : Countdowns()) {
    EXPECT_NEAR(left, expected.at(name) - also_cut[name], tolerance) << name;
  }
}

}  // namespace drovik
