/*
 * Builds the lines and balances that the dungeon's screens share; each call reads the current
 * data, so a screen has to call again after a purchase or a payout.
 */
#include "dungeon/dungeon_texts.h"

#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {

std::string AmountLine(std::string_view term, float amount) {
  return Tr(term) + " : " + Grouped(amount);
}

std::string AddsLine(std::string_view gap) {
  const DataDungeon& data = Game().d_Dungeon;
  // The argument 0 asks for the effect at the present level; the upgrade screen passes 1 for the
  // next.
  return Tr("P115") + "1 : " + Grouped(data.GetAddGPC1(0)) + std::string(gap) + Tr("P115") +
         "2 : " + Grouped(data.GetAddGPC2(0));
}

std::string BonusOutOfMaximum() {
  return Colored(ToText(Game().d_Dungeon.GetDungeonBonusGPSBuff()) + "%", "yellow") +
         " / 100 % (max)";
}

void DungeonWallet::Refresh() const {
  txt_myGoldbar->SetText(AmountLine("P110", Game().d_Dungeon._myGoldbar));
  txt_mana->SetText(ToText(Game().click->Mana()));
  txt_goldMana->SetText(ToText(Game().click->GoldMana()));
}

}  // namespace drovik
