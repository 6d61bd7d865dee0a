/*
 * Drives the panel on which the proxy earner is hired for gold and his three lines are raised with
 * mana. Purchases change countDosa in the save, run ApplyLevels and then redraw, while the play
 * button is passed on to DosaController. A coroutine started on each enable polls that controller
 * twice a second for the button and the countdown. The levels, costs and values are all read from
 * the save, so the panel holds no copy that could go stale.
 */
#include "tapping/dosa_proxy_drovik.h"

#include "core/config.h"
#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/messages.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"
#include "tapping/dosa_controller.h"

namespace drovik {
namespace {

struct Line {
  const char* title;
  const char* label;  // of its value in the description
  const char* color;
  const char* unit;
};

// In the order of countDosa, costDosa and tickValueDosa, since one index serves all four.
constexpr std::array<Line, Dosa_ProxyDrovik::kLines> kLineTexts{{
    {"U378", "U375", "red", "P15"},
    {"U379", "U376", "green", "U117"},
    {"U380", "U377", "blue", "U117"},
}};
constexpr int kCooldownLine = 2;
constexpr int kMaxCooldownLevel = 30;
constexpr double kRefreshSeconds = 0.5;

// The first line's level doubles as the sign that he is hired, because hiring sets it to 1.
bool IsUnlocked() {
  return GameSave().countDosa[0] > 0;
}

// Only the cool-down line has a top level: at 30 it is maxed, while the other two always give
// false here.
bool IsMaxed(int index) {
  return index == kCooldownLine && GameSave().countDosa[index] >= kMaxCooldownLevel;
}

// Fractions are dropped, so a cost of 12.7 is charged as 12. The affordability colour uses this
// same figure and so agrees with the charge.
int Price(int index) {
  return Truncate(GameSave().costDosa[index]);
}

// Call it after changing countDosa and before UpdateScreen, which reads the costs and values from
// the save.
void ApplyLevels() {
  GameSave().SaveDosa();
  GameSave().SetDosaCost();
}

}  // namespace

void Dosa_ProxyDrovik::Init() {
  const bool unlocked = IsUnlocked();
  DisableBtn->SetShown(!unlocked);
  obj_lock->SetShown(!unlocked);
  EnableBtn->SetShown(unlocked);
  for (const auto& button : UpgradeBtns) button->SetInteractable(unlocked);
  costUnlockTxt->SetText(GoldText(Config::DOSA_PROXY_DROVIK_UNLOCK_COST));
}

void Dosa_ProxyDrovik::UnlockProxyDrovik() {
  // The gold goes first: when it falls short, nothing has been changed yet.
  if (!Game().click->SpendGold(Config::DOSA_PROXY_DROVIK_UNLOCK_COST)) return;
  GameSave().countDosa.fill(1);
  dosaController->PurchaseDosa();
  ApplyLevels();
  Init();
  UpdateScreen();
}

void Dosa_ProxyDrovik::BuyItem(int line) {
  const int index = line - 1;
  if (IsMaxed(index)) return Messages::Instance()->ShowLackOfManaMessage(0);
  if (!Game().click->SpendMana(Price(index))) return;
  int& level = GameSave().countDosa[index];
  level = SaturatingAdd(level, 1);
  ApplyLevels();
  UpdateScreen();
}

void Dosa_ProxyDrovik::PlayDosa() {
  dosaController->OnClickPlayDosa();
  // Locks the button at once, as the next poll may be half a second away.
  activeBtn->SetInteractable(false);
}

void Dosa_ProxyDrovik::SetTimerTxt(int seconds) {
  coolTimeTxt->SetText(MinutesAndSeconds(seconds));
}

void Dosa_ProxyDrovik::SetTimerTxt() {
  coolTimeTxt->SetText(Tr("U374"));
}

Routine Dosa_ProxyDrovik::UpdateFunc() {
  while (true) {
    UpdateScreen();
    const bool busy = dosaController->isPlaying;
    // Until he is hired the button is left as it is, so that polling can't enable it.
    if (IsUnlocked()) activeBtn->SetInteractable(!busy);
    busy ? SetTimerTxt(dosaController->SecondsLeft()) : SetTimerTxt();
    co_await Wait(kRefreshSeconds);
  }
}

void Dosa_ProxyDrovik::UpdateScreen() {
  const Save& save = GameSave();
  std::string description;
  for (int i = 0; i < kLines; ++i) {
    const Line& line = kLineTexts[i];
    if (i > 0) description += "\n";
    description += Tr(line.label);
    description += Colored(" " + Grouped(save.tickValueDosa[i]) + Tr(line.unit), line.color);
    itemTxt[i]->SetText(Tr(line.title) + ToText(save.countDosa[i]));
    costTxt[i]->SetText(IsMaxed(i) ? "MAX" : Grouped(save.costDosa[i]));
    const bool affordable = !IsMaxed(i) && Game().click->Mana() >= Price(i);
    // The colour is only a hint. The button stays pressable, and BuyItem checks the cap and the
    // mana itself.
    UpgradeBtns[i]->image->color = affordable ? Config::C_AVAILABLE : kWhite;
  }
  txt_des->SetText(description);
}

}  // namespace drovik
