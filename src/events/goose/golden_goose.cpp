#include "events/goose/golden_goose.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/time/timer_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr std::string_view kTimerKey = "GooseTimer";

}  // namespace

void GoldenGoose::OnStart() {
  // Leaving in the middle of the egg's animation must not lose the egg.
  Game().saving.Add(*this, [this] { AnimEventAddSuper(); });

  const bool resumed = PlainStore().Has(kTimerKey);
  const float left = std::min(PlainStore().GetFloat(kTimerKey, TEN_MINUTE), TEN_MINUTE);
  cor_timer = StartRoutine(Cor_Timer(left));
  if (!resumed) return;

  // The answer may come late, when a later countdown is running.
  Timers().WhenTimeAwayIsKnown(*this, [this, countdown = cor_timer](float away) {
    if (countdown.running()) time -= std::max(away, 0.0f);
  });
}

Routine GoldenGoose::Cor_Timer(float timer) {
  timerTxt->Show();
  time = timer;
  for (bool first = true;; first = false) {
    time -= Time().delta();
    if (Game().MaySave()) {
      PlainStore().SetFloat(kTimerKey, time);
      PlainStore().Flush();
    }
    if (time <= 0) break;
    // The figures turn over in the slowest steps of ambient motion, so that on a street where
    // nothing else moves they cost no frame of their own.
    if (first || Time().slow_ambient_step()) timerTxt->SetText(MinutesAndSeconds(Truncate(time)));
    co_await NextFrame();
  }
  timerTxt->Hide();
  GooseChange(true);
}

void GoldenGoose::GooseChange(bool isOn) {
  goose->SetShown(isOn);
  sitGoose->SetShown(!isOn);
}

void GoldenGoose::ClickTarget() {
  if (cor_timer.running()) return;  // this egg has been taken already
  egg_owed_ = true;
  PlayEffect("Pop");
  eggAnimator->Play("GooseEgg");
  cor_timer = StartRoutine(Cor_Timer(TEN_MINUTE));
}

void GoldenGoose::AnimEventAddSuper() {
  if (!std::exchange(egg_owed_, false)) return;
  Game().click->AddCashsuper(1);
  PlayEffect("Reward");
  mana->Hide();
}

}  // namespace drovik
