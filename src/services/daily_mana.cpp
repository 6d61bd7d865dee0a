/*
 * Runs the timed mana gift with a countdown routine, a daily count and a weighted draw. Count and
 * countdown are kept in the plain store, so OnStart can resume them, and OnTimeAwayKnown corrects
 * them once the length of the absence is known. The reward button requests an ad with Priolity as
 * the callback, which counts, draws and pays the gift and starts the countdown again.
 */
#include "services/daily_mana.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time/timer_manager.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "services/ad_admob.h"
#include "services/daily_popup.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr std::string_view kCountKey = "Daily";
constexpr std::string_view kRemainKey = "Remain";
constexpr double kMessageSeconds = 2;

}  // namespace

// Takes each gift's share off the roll until nothing is left. A roll of 20 ends at the first gift;
// 21 leaves 1 and then -39, so the second gift covers 21 to 60. The shares add up to 100, so a
// roll in range is settled inside the loop.
const DailyMana::Gift& DailyMana::GiftOf(int roll) {
  for (const Gift& gift : kGifts) {
    roll -= gift.percent;
    if (roll <= 0) return gift;
  }
  return kGifts.back();
}

void DailyMana::OnStart() {
  SetCount(std::clamp(PlainStore().GetInt(kCountKey), 0, MAX_COUNT));
  StartCountdown(std::min(PlainStore().GetFloat(kRemainKey), TEN_MINUTE));
  Timers().WhenTimeAwayIsKnown(*this, [this](float seconds) { OnTimeAwayKnown(seconds); });
}

// A gift taken while the answer was awaited belongs to today, and its countdown began after the
// absence.
void DailyMana::OnTimeAwayKnown(float seconds) {
  if (!Timers().isDay) SetCount(given_in_scene_);
  // With 600 seconds left and 450 spent away, 150 remain. A negative absence counts as none.
  if (given_in_scene_ == 0) StartCountdown(duration - std::max(seconds, 0.0f));
}

void DailyMana::OnClickPopup(bool ison) {
  if (currentCount >= MAX_COUNT) return;
  dailyPopup->SetShown(ison);
  dailyPopup->SetUI(Replace(Tr("P292"), "{  }", ToText(MAX_COUNT - currentCount)));
}

void DailyMana::PlayReward() {
  if (currentCount < MAX_COUNT) Reward();
}

void DailyMana::Reward() {
  Game().ad_admob->Request(eADMOB_REWARD_TYPE::DailyMana, *this, [this] { Priolity(); });
}

void DailyMana::Priolity() {
  ++given_in_scene_;
  SetCount(currentCount + 1);

  const Gift& gift = GiftOf(Random().Range(1, 101));
  if (gift.golden) {
    Game().click->AddCashsuper(gift.amount);
  } else {
    Game().click->AddCash(gift.amount);
  }
  PlayEffect("Reward");
  msgPopup->Show();
  noticeTxt->SetText(
      (gift.golden ? "<color=yellow>" : "<color=blue>") +
      Replace(Tr(gift.golden ? "P337" : "P293"), "{  }", "</color>" + ToText(gift.amount)));
  CallAfter(kMessageSeconds, [this] { MsgFalse(); });

  StartCountdown(TEN_MINUTE);
  dailyPopup->Hide();
}

void DailyMana::SetCount(int count) {
  currentCount = count;
  rewardBtn->SetInteractable(count < MAX_COUNT);
  PlainStore().SetInt(kCountKey, count);
  PlainStore().Flush();
}

void DailyMana::StartCountdown(float seconds) {
  // Two routines at once would each subtract the frame time, and the countdown would run at double
  // speed.
  StopAllRoutines();
  SetDuration(seconds);
  StartRoutine(Cor_DailyProcess());
}

Routine DailyMana::Cor_DailyProcess() {
  while (duration > 0) {
    co_await NextFrame();
    SetDuration(duration - Time().delta());
  }
}

void DailyMana::SetDuration(float seconds) {
  // The floor of exactly 0 is what the equality test for `ready` relies on.
  duration = std::max(seconds, 0.0f);
  // A revival deletes the key, and this scene runs on until its animation has ended.
  if (Game().MaySave()) {
    PlainStore().SetFloat(kRemainKey, duration);
    PlainStore().Flush();
  }

  const bool ready = duration == 0;
  notice->SetShown(ready);
  button->SetInteractable(ready);
  timerTxt->SetShown(!ready);
  timerTxt->SetText(MinutesAndSeconds(Truncate(duration)));
}

}  // namespace drovik
