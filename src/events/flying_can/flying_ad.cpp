/*
 * Sends a can across the screen at random intervals and pays gold when it is caught. An endless
 * routine begun in OnStart waits and launches; a catch freezes the animation and opens a popup
 * with two amounts, and Pay puts both away and adds the gold. A launch that finds a popup in the
 * way is dropped, not postponed, so the next chance comes after another whole wait.
 */
#include "events/flying_can/flying_ad.h"

#include "core/currency_converter.h"
#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/messages.h"
#include "platform/engine/animator.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr int kLeastMinutes = 3;
constexpr int kMostMinutes = 5;
constexpr float kMessageSeconds = 1.5f;

std::string ShownAmount(bool isAd) {
  // At 50 gold per second this shows 30000 for the bonus reward and 3000 for the plain one.
  return GoldText(GameSave().GetGoldPerSec() * (isAd ? 600.0f : 60.0f));
}

}  // namespace

void FlyingAd::OnStart() {
  AnimatorStop();
  StartRoutine(ActiveFlyingCanRoutine());
}

Routine FlyingAd::ActiveFlyingCanRoutine() {
  for (;;) {
    // The upper bound is exclusive, hence the + 1: the wait is 3, 4 or 5 whole minutes, that is
    // 180 to 300 seconds.
    co_await Wait(60 * Random().Range(kLeastMinutes, kMostMinutes + 1));
    ActiveFlyingCan();
  }
}

void FlyingAd::ActiveFlyingCan() {
  // OnClickButton freezes the animation with speed 0, and without this reset the next flight would
  // stand still.
  _animator->speed = 1;
  if (_bomulPopup || popup->IsShown()) return;
  _flyingCanBody->Show();
  _animator->SetBool("Move", true);
}

void FlyingAd::AnimatorStop() {
  _animator->SetBool("Move", false);
  _flyingCanBody->Hide();
}

void FlyingAd::OnClickButton() {
  PlayEffect("CanOpen");
  _animator->speed = 0;
  txt_adRewardAmount->SetText(ShownAmount(true) + Tr("U465"));
  txt_baseRewardAmount->SetText(ShownAmount(false) + Tr("U465"));
  popup->Show();
}

void FlyingAd::OnClickGetButton() {
  FBAnalytics::SendEvent("FlyingCan");
  Pay(false);
}

void FlyingAd::Pay(bool isAd) {
  AnimatorStop();
  popup->Hide();
  Game().click->AddGold(GameSave().GetGoldOfFlyingCan(isAd));
  PlayEffect("Reward");
  Messages::Instance()->ShowDefaultMessage(Replace(Tr("U522"), "#", ShownAmount(isAd)),
                                           kMessageSeconds);
}

}  // namespace drovik
