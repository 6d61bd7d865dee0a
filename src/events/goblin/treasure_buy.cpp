/*
 * Sells the goblin, then shows his figures and switches him on or off, all from two fields of the
 * save: countTreasure for ownership and hideTreasure for the switch. A routine redraws the figures
 * after each wait, so changes made elsewhere show up without a call. A purchase and a change of
 * the switch both write the save first and end in ApplySwitch, which reads it back to set the
 * button and the goblin's countdown.
 */
#include "events/goblin/treasure_buy.h"

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "events/goblin/tr_level_board.h"
#include "events/goblin/treasure_goblin.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr Color kMagenta{1, 0, 1, 1};

bool IsOwned() {
  return GameSave().countTreasure > 0;
}

bool IsSwitchedOn() {
  return GameSave().hideTreasure == 0;
}

std::string Green(std::string_view text) {
  return Colored(text, "green");
}

// The cap is a rate of exactly 1: the line then turns magenta and ends in "(MAX)".
void ShowRate(Text& line, std::string_view term, float rate, std::string_view unit = {}) {
  const bool at_most = rate == 1;
  if (at_most) line.color = kMagenta;
  line.SetText(Tr(term) + " " + Green(Percent(rate, 2).append(unit)) + (at_most ? "(MAX)" : ""));
}

}  // namespace

void TreasureBuy::OnEnable() {
  // Hidden first, because only ShowOwnedPart brings the switch back, and it runs only for an
  // owner.
  OnOffbtn->Hide();
  if (IsOwned()) ShowOwnedPart();
  StartRoutine(UpdateFunc());
}

Routine TreasureBuy::UpdateFunc() {
  for (;;) {
    UpdateScreen();
    co_await Wait(Config::WFS_05);
  }
}

void TreasureBuy::UpdateScreen() {
  itemInfo1->SetText(Grouped(Config::TREASURE_GOBLIN_BUY_COST));
  nowInfo1->SetText(Tr("U297"));
  if (IsOwned()) ShowBoard();
}

void TreasureBuy::ShowBoard() {
  gPCtxt->SetText(Tr("U299") + Green(GoldText(TreasureGoblin::GetTgGPC()) + Tr("U465")));
  cooltimeTxt->SetText(Tr("U300(2)") + Green("1 ~ 2min"));
  durationTxt->SetText(Tr("U301") +
                       Green(ToText(Config::TREASURE_GOBLIN_DURATION_SECONDS) + Tr("U117")));
  ShowRate(*dropTxt, "U302", Config::GetTrBonusRate());
  ShowRate(*rareDropTxt, "U303", Config::GetRareItemDropAdd(), Tr("U454"));
  if (IsSwitchedOn()) trBoard->UpdateScreen();
}

void TreasureBuy::HideTgMode() {
  buyTxt->SetText(Tr("P14"));
}

void TreasureBuy::ShowOwnedPart() {
  buyTreasure->Hide();
  treasureOpen->Show();
  OnOffbtn->Show();
  ApplySwitch();
}

void TreasureBuy::BuyTreasureGoblin() {
  // SpendGold is both the test and the payment, so a refusal leaves before anything is counted or
  // saved.
  if (!Game().click->SpendGold(Config::TREASURE_GOBLIN_BUY_COST)) return;
  ++GameSave().countTreasure;
  GameSave().SaveTreasure();
  PlayEffect("Upgrade");
  ShowOwnedPart();
}

void TreasureBuy::OnClickTreasureBtn() {
  if (IsSwitchedOn()) {
    OnClickHideTG();
  } else {
    OnClickShowTG();
  }
}

void TreasureBuy::Switch(bool on) {
  // Asking for the state already stored writes no save and leaves the countdown alone.
  if (!IsOwned() || on == IsSwitchedOn()) return;
  GameSave().hideTreasure = on ? 0 : 1;
  GameSave().SaveTreasure();
  ApplySwitch();
}

void TreasureBuy::ApplySwitch() {
  btnImg->SetSprite(btnSprs[IsSwitchedOn() ? 0 : 1]);
  if (IsSwitchedOn()) {
    ShowBoard();
    // This also runs when the card is merely reopened; StartTimer ignores the call if a countdown
    // is running.
    Game().treasureGoblin->StartTimer();
  } else {
    HideTgMode();
    Game().treasureGoblin->PauseTimer();
  }
}

}  // namespace drovik
