/*
 * Sells levels for gold and derives the base gold per tap from the level alone, at start and again
 * after each purchase. A press first tries to pay; on success it raises the level, recomputes the
 * figure and tells the listeners. The card check, the saving and the redrawing that follow happen
 * whether or not the gold sufficed.
 */
#include "tapping/upgrad_manager.h"

#include <cstdint>

#include "core/currency_converter.h"
#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/main_menu.h"
#include "core/ui/menu_popup.h"
#include "core/ui/notice_controller.h"
#include "core/ui/object_manager.h"
#include "events/cards/card.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kMilestoneStep = 100;
constexpr int kLastReportedLevel = 1000;

// Wide, because the product passes 32 bits at level 46,341.
std::int64_t Triangular(std::int64_t level) {
  return level * (level + 1) / 2;
}

void CelebrateLevel(int level) {
  if (level % kMilestoneStep == 0 && level > 0 && level <= kLastReportedLevel) {
    FBAnalytics::SendEvent(Key("Drovik_Lv", level));
  }
  const std::string_view memory = Card::RememberSetOf(level);
  if (!memory.empty()) Game().ObjMgr().ShowCardMessage(memory);
}

}  // namespace

// One plus the sum of the levels so far: level 0 gives 1, level 3 gives 1 + 6 = 7 and level 4
// gives 11. GetPlusGoldPerClick depends on this formula, as it promises a gain of 4 at level 3.
void UpgradManager::InitGoldPerClick() {
  Game().click->goldperClick = static_cast<float>(Triangular(GameSave().ceocount) + 1);
}

float UpgradManager::GetPlusGoldPerClick() const {
  return static_cast<float>(GameSave().ceocount) + 1;
}

void UpgradManager::PurchasedUpgrad() {
  Save& save = GameSave();
  if (Game().click->SpendGold(save.DrovikCost())) {
    PlayEffect("Upgrade");
    // At the top of its range the level stays put instead of wrapping round to a negative one.
    save.ceocount = SaturatingAdd(save.ceocount, 1);
    InitGoldPerClick();
    // Asked again after the level has risen, so that the notice does not keep the price just paid.
    NoticeController::Instance()->minPrices[NoticeController::kLevel] = save.DrovikCost();
    CelebrateLevel(save.ceocount);
    leveledUp.Raise();
  }
  Game().card->ActivationRemeberCard();
  save.SaveCEO();
  if (save.ceocount == MenuPopup::kDungeonLevel) Game().mainMenu->menuPopup->CheckDungeonLock();
  TextUpdate();
}

void UpgradManager::TextUpdate() {
  const Save& save = GameSave();
  const float cost = save.DrovikCost();
  itemInfo->SetText(GoldText(cost, "brown") + Tr("U465") + "\n" + clickName +
                    ToText(GetPlusGoldPerClick()) + "/" + Tr("P4"));
  nowInfo->SetText(Tr("U32") + ToText(save.ceocount));
  buttonImage->color = Game().click->totalGold >= cost ? affordable : standard;
}

}  // namespace drovik
