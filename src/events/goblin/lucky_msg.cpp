/*
 * Offers the can bet for one mana or for a watched ad. Both ways open the bet popup and remove the
 * offer without restarting the goblin's countdown, which ThreeCanPopup does when it closes.
 * Declining, or letting ten seconds pass, restarts the countdown from here.
 */
#include "events/goblin/lucky_msg.h"

#include "core/game_manager.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "events/flying_can/flying_ad.h"
#include "events/goblin/treasure_goblin.h"
#include "platform/engine/services.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "services/ad_admob.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kStake = 1;

}  // namespace

void LuckyMsg::OnCreate() {
  if (!Game().click->ManaMorethan0()) {
    Log("no mana!");
    manaBtn->SetInteractable(false);
    manaBtn->label->SetText(Tr("P61"));
    manaBtn->label->color = kGrey;
  }
  CallAfter(kSeconds, [this] { OnClickClose(); });
  // FlyingAd tests this reference before each flight.
  Game().flyingAd->_bomulPopup = object();
}

void LuckyMsg::OnClickUseMana() {
  // The button was set once, in OnCreate, and the mana may have been spent since, so it is checked
  // again before the stake is taken.
  if (!Game().click->ManaMorethan0()) return;
  Game().click->SubtractCash(kStake);
  Bet();
}

void LuckyMsg::OnClickViewAD() {
  Game().ad_admob->Request(eADMOB_REWARD_TYPE::LuckyCan, *this, [this] { OnFinishedAds(); });
}

void LuckyMsg::Bet() {
  Game().ObjMgr().ShowMessage(PrefebList::TgBetMsg);
  EndMsg();
}

void LuckyMsg::OnClickClose() {
  Game().treasureGoblin->StartTimer();
  EndMsg();
}

}  // namespace drovik
