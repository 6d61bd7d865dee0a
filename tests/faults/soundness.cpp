/*
 * Reads the running game's global state and tells whether it holds together. CountBelongings
 * gathers the counts that time alone leaves as they are, CountBalances adds gold, bricks and other
 * amounts, and ExpectSound tests them all, then the draw commands, then the texts on show. The
 * other two functions ask whether play can go on. The checks use EXPECT, so one run can report
 * several failures.
 */
#include "faults/soundness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/main_menu.h"
#include "core/ui/menu_popup.h"
#include "core/ui/messages.h"
#include "hosts/headless/player.h"
#include "platform/engine/services.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

// Entries are numbered from 0. Two lists with the same prefix would overwrite each other in the
// map, so every prefix has to differ.
void AddEach(Belongings& belongings, const char* name, const auto& counts) {
  int index = 0;
  for (const auto count : counts) belongings[Key(name, index++)] = count;
}

// Starts from the belongings, so that a count among them is held to the same rule as gold.
Belongings CountBalances() {
  Belongings balances = CountBelongings();
  balances["gold"] = Game().click->totalGold;
  balances["gold per tap"] = Game().click->GetTotalGPC();
  balances["gold per second"] = GameSave().GetGoldPerSec();
  balances["bricks"] = Game().d_Remodeling._brick;
  AddEach(balances, "training experience ", GameSave()._albaTrainingExp);
  return balances;
}

}  // namespace

void ExpectSound(Player& player, bool damaged) {
  for (const auto& [name, balance] : CountBalances()) {
    // A NaN fails `balance >= 0` too, since every such comparison with it is false, so one test
    // covers both faults. Positive infinity passes in either case.
    EXPECT_TRUE(damaged ? !std::isnan(balance) : balance >= 0) << name << " is " << balance;
  }
  for (const DrawCommand& command : player.Draw()) {
    const Rect bounds = command.transform.Bounds(command.rect);
    // One NaN or infinity among the five makes the whole sum NaN or infinite, so a single test
    // covers them all.
    EXPECT_TRUE(std::isfinite(bounds.x + bounds.y + bounds.width + bounds.height + command.color.a))
        << "something is drawn at no place";
  }
  if (damaged) return;
  // A lambda cannot name itself, so it is handed itself as `self`. A hidden child is passed over
  // with all that is under it.
  const auto check_texts = [](const auto& self, const Object& object) -> void {
    if (const auto* text = dynamic_cast<const Text*>(object.graphic())) {
      EXPECT_EQ(text->text().find("NaN"), std::string::npos) << object.Path();
    }
    for (const auto& child : object.children()) {
      if (child->IsShown()) self(self, *child);
    }
  };
  check_texts(check_texts, SceneRoot());
}

bool IsOnMainScreen(Player& player) {
  return !Messages::Instance()->GetActiveWin() && !Game().mainMenu->menuPopup->IsShown() &&
         player.CanPress("PlayField") && player.CanPress("OnClickMainMenuBtn:m_Alba") &&
         player.CanPress("OnClickMainMenuBtn:b_Option");
}

void ExpectRunning(Player& player) {
  EXPECT_EQ(Time().scale(), 1);
  EXPECT_EQ(player.engine().target_frame_rate(), Player::kFrameRate);
  EXPECT_FALSE(Game().click->bPlayingOthergame);
  EXPECT_TRUE(Game().MaySave());
}

Belongings CountBelongings() {
  const GameManager& game = Game();
  const Save& save = GameSave();
  Belongings belongings{
      {"level", save.ceocount},
      {"mana", game.click->cash},
      {"golden mana", game.click->cash_super},
      {"gold bars", game.d_Dungeon._myGoldbar},
      {"dungeon floor", game.d_Dungeon._currentLevel},
      {"revivals", game.d_Revival.ReviveCount},
      {"remodelling step", game.d_Remodeling._type},
      {"treasure level", save.tr_level},
      {"goblin", save.countTreasure},
  };
  AddEach(belongings, "skill ", save._skillLv);
  AddEach(belongings, "worker ", save.albaLevels);
  AddEach(belongings, "training ", save._albaTrainingLv);
  AddEach(belongings, "income training ", save._albaTrainingGpsLv);
  AddEach(belongings, "building ", save.counter);
  AddEach(belongings, "picture ", save.counterp);
  AddEach(belongings, "premium worker ", save.alba20Level);
  AddEach(belongings, "company ", save.counterM);
  AddEach(belongings, "city ", save.lv_city);
  AddEach(belongings, "planet ", save.isBoughtPlanets);
  AddEach(belongings, "proxy earner stat ", save.countDosa);
  AddEach(belongings, "achievement ", save.achievementLv);
  AddEach(belongings, "coupon ", save.itemData_LvUpCoupon);
  AddEach(belongings, "outfit ", save.itemData_Dress);
  AddEach(belongings, "room ", save.itemData_Room);
  AddEach(belongings, "pet ", save.itemData_Pet);
  AddEach(belongings, "antique ", game.d_Antique._antiqueLv);
  AddEach(belongings, "spare antique ", game.d_Antique._antiqueCnt);
  return belongings;
}

}  // namespace drovik
