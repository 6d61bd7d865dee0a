/*
 * Runs the proxy earner's button as a chain of two coroutines. A press stores a full cool-down,
 * brings the sprite out and runs the play period, which then hands over to the cool-down, and the
 * end of that frees the button again. Both periods share `time` and `seconds_left_` and move on
 * through Advance, so only one may run at once, and isPlaying guards that. At start-up a stored
 * cool-down is picked up in the middle, and the time spent away is taken off later, when it
 * becomes known.
 */
#include "tapping/dosa_controller.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/dosa_sprite.h"

namespace drovik {
namespace {

constexpr const char* kCooldownKey = "dosaCooltime";

// Both are read on every frame, so that an upgrade changes a period that is already running.
float PlaySeconds() {
  return GameSave().tickValueDosa[1];
}
float CooldownSeconds() {
  return GameSave().tickValueDosa[2];
}

void StoreCooldown(float seconds) {
  PlainStore().SetFloat(kCooldownKey, seconds);
  PlainStore().Flush();
}

}  // namespace

void DosaController::OnStart() {
  ShowCountdown(false);
  SetUsable(false);
  if (GameSave().countDosa[0] <= 0) return;
  // No nap lasts longer than a whole one; a stored value that claims more would never end.
  const float left = std::min(PlainStore().GetFloat(kCooldownKey), CooldownSeconds());
  if (left <= 0) return SetUsable(true);
  // The handle is kept so that TakeOffTimeAway can tell whether this carried-over cool-down is
  // still the one running.
  resumed_ = StartRoutine(Cor_DosaCooltime(left));
  Timers().WhenTimeAwayIsKnown(*this, [this](float away) { TakeOffTimeAway(away); });
}

void DosaController::TakeOffTimeAway(float seconds) {
  // Emptying the handle lets the time away count once at most. With 45 of 60 seconds left, `time`
  // starts at 15, and 20 seconds away move it on to 35.
  if (std::exchange(resumed_, {}).running()) time += std::max(seconds, 0.0f);
}

void DosaController::OnClickPlayDosa() {
  // The panel's button follows isPlaying only twice a second.
  if (isPlaying) return;
  // Stored at the press, not at the end of the play period, so quitting while he plays still
  // leaves a whole cool-down to wait out.
  StoreCooldown(CooldownSeconds());
  dosaSprite->Show();
  SetUsable(false);
  StartRoutine(Cor_DosaPlay());
}

Routine DosaController::Cor_DosaPlay() {
  isPlaying = true;
  time = 0;
  ShowCountdown(true);
  while (!Advance(PlaySeconds())) co_await NextFrame();
  dosaSprite->Pause();
  // isPlaying stays true across this handover, so no press can slip in between the two periods.
  StartRoutine(Cor_DosaCooltime(CooldownSeconds()));
}

Routine DosaController::Cor_DosaCooltime(float left) {
  isPlaying = true;
  time = CooldownSeconds() - left;
  ShowCountdown(true);
  while (!Advance(CooldownSeconds())) {
    StoreCooldown(static_cast<float>(seconds_left_));
    co_await NextFrame();
  }
  StoreCooldown(0);
  ShowCountdown(false);
  SetUsable(true);
  isPlaying = false;
}

bool DosaController::Advance(float length) {
  time += Time().delta();
  if (time >= length) return true;
  // Whole seconds, rounded down: 12.9 left shows 12. On the last frame the function returns
  // earlier, so the text and gauge keep their previous values.
  seconds_left_ = Truncate(length - time);
  coolTimeTxt->SetText(ToText(seconds_left_));
  coolTimeGaege->fill = time > 0 ? time / length : 0;
  return false;
}

void DosaController::SetUsable(bool usable) {
  skillBtn->SetInteractable(usable);
  disableImg->SetShown(!usable);
}

void DosaController::ShowCountdown(bool shown) {
  coolTimeTxt->SetShown(shown);
  coolTimeGaege->SetShown(shown);
}

}  // namespace drovik
