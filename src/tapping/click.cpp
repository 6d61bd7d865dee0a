/*
 * Keeps gold and both kinds of mana in memory and pays taps into them. The wallet is loaded on
 * creation, and from the start step on a loop redraws the money texts and writes the wallet to the
 * store twice a second. Gold relies on that loop, whereas a change of mana is written and flushed
 * at once. Finger taps and automatic ones share the same payment, but only a finger makes the
 * sound and raises the fever.
 */
#include "tapping/click.h"

#include <array>
#include <cmath>

#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "core/ui/messages.h"
#include "platform/engine/input.h"
#include "platform/engine/numbers.h"
#include "platform/engine/pointer_target.h"
#include "platform/engine/services.h"
#include "platform/ports/device.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"
#include "tapping/fade_out.h"
#include "tapping/gold_per_sec.h"
#include "tapping/wall_click_coin_pool.h"

namespace drovik {
namespace {

constexpr int kStartingMana = 3;
constexpr int kStartingGoldenMana = 1;
constexpr double kMoneyLoopSeconds = 0.5;
// A mouse cannot drum like several fingers, so each of its clicks counts for more.
constexpr float kFeverPerTouch = 1;
constexpr float kFeverPerMouseClick = 20;

}  // namespace

// The wallet is read before any start step, since those may already pay into it.
void Click::OnCreate() {
  totalGold = PlainStore().GetFloat("gold");
  // The second argument is what a player without a stored wallet starts with: 3 mana here, and 1
  // golden mana below.
  cash = PlainStore().GetInt("cash", kStartingMana);
  cash_super = PlainStore().GetInt("cashSuper", kStartingGoldenMana);
  bCoinEffect = PlainStore().GetInt("CoinEffect", 1);
  Game().saving.Add(*this, [this] { SaveWallet(); });
}

void Click::OnStart() {
  ResetFever();
  // Taken once per scene, so a revival's gain reaches gold per tap only after the next start.
  m_RevivalCoefficient = static_cast<float>(Game().d_Revival.ClickReviveCoefficient);
  StartRoutine(UpdateFunc());
  StartRoutine(DecreaseFever());
}

void Click::OnFrame() {
  if (bPlayingOthergame) return;
  for (const Touch& touch : NewTouches()) {
    if (!touch.Hits(kTapTag)) continue;
    // Paid before the fever rises, so the tap that lifts the stage still earns the old factor. On
    // a phone, a gauge at 79 pays at 1.0, then reaches 80 and moves on to 1.2.
    Clicked(coinPoolPos->WorldPosition());
    RaiseFever(Host().device.Info().is_phone ? kFeverPerTouch : kFeverPerMouseClick);
    touched.Raise(touch.position);
  }
}

Routine Click::UpdateFunc() {
  while (true) {
    if (!bPlayingOthergame) {
      UpdateScreen();
      SaveWallet();
    }
    co_await Wait(kMoneyLoopSeconds);
  }
}

void Click::AddGold(float amount) {
  const float sum = totalGold + amount;
  // Infinite gold less an infinite price would be NaN, so the old total stays.
  if (!std::isnan(sum)) totalGold = sum;
}

void Click::Cheat(int number) {
  constexpr std::array kGifts{1e20f, 1e8f, 1e12f, 1e16f};
  AddGold(kGifts[number]);
}

bool Click::SpendGold(float price) {
  // Put as a negation so that a NaN price is refused too, since every comparison with NaN is
  // false.
  if (!(totalGold >= price)) return false;
  AddGold(-price);
  return true;
}

void Click::AddCash(int amount) {
  cash = SaturatingAdd(cash, amount);
  CommitWallet();
}

void Click::AddCashsuper(int amount) {
  cash_super = SaturatingAdd(cash_super, amount);
  CommitWallet();
}

void Click::SubtractCash(int amount) {
  cash = SaturatingSubtract(cash, amount);
  CommitWallet();
}

void Click::SubtractCashsuper(int amount) {
  cash_super = SaturatingSubtract(cash_super, amount);
  CommitWallet();
}

bool Click::SpendMana(int price, bool golden) {
  if ((golden ? cash_super : cash) < price) {
    Messages::Instance()->ShowLackOfManaMessage(golden ? 1 : 0);
    return false;
  }
  // Both calls save and flush, so the payment is already stored when the caller hears true.
  golden ? SubtractCashsuper(price) : SubtractCash(price);
  return true;
}

void Click::SaveWallet() const {
  GameSave().SaveMoney(totalGold, cash, cash_super);
}

void Click::CommitWallet() {
  UpdateManaText();
  UpdateGoldenManaText();
  SaveWallet();
  PlainStore().Flush();
}

void Click::UpdateScreen() {
  const float per_tap = GetTotalGPC();
  goldDisplay->SetText(GoldText(totalGold) + Tr("U465"));
  gpc->SetText(GoldText(per_tap) + Tr("U34"));
  gpsScript->UpdateScreen();
  gpcScore->SetText("+" + Grouped(per_tap));
  UpdateManaText();
  UpdateGoldenManaText();
  screenUpdated.Raise();
}

void Click::UpdateManaText() {
  _mana->SetText(ToText(cash));
}

void Click::UpdateGoldenManaText() {
  _goldenMana->SetText(ToText(cash_super));
}

void Click::Clicked(Vec2 point) {
  PlayEffect("DrovikCoin");
  PayTap(point);
}

void Click::AutoClicked() {
  PayTap(coinPoolPos->WorldPosition());
}

void Click::PayTap(Vec2 point) {
  // The total on screen is not redrawn here. It follows when a coin lands or at the loop's next
  // pass.
  AddGold(GetTotalGPC());
  if (isCoinEffectOn()) m_ClickCoinPool->PullClickCoin(point);
  // Entering a higher fever stage hides the score, so each tap has to show it again.
  gpcScore->Show();
  m_GPCScoreFadeOut->ResetInfo();
  tapped.Raise();
}

void Click::ColliderOff() {
  myCollider->SetEnabled(false);
}

void Click::ColliderOn() {
  myCollider->SetEnabled(true);
}

void Click::SetCoinEffect(bool turnOn) {
  bCoinEffect = turnOn ? 1 : 0;
  PlainStore().SetInt("CoinEffect", bCoinEffect);
}

}  // namespace drovik
