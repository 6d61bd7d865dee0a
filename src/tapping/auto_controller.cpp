/*
 * The stored switch at start and the button both go through one method, which keeps the flag, the
 * store, the look and the tapping loop in step.
 */
#include "tapping/auto_controller.h"

#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr const char* kSwitchKey = "AUTO";
constexpr Color kDisableColor{0.5f, 0.5f, 0.5f, 0.8f};
constexpr double kTapSeconds = 0.1;

}  // namespace

void AutoController::OnStart() {
  Switch(PlainStore().GetInt(kSwitchKey) == 1);
}

void AutoController::OnClickPurAuto() {
  Switch(!isPlaying);
}

void AutoController::Switch(bool on) {
  isPlaying = on;
  PlainStore().SetInt(kSwitchKey, on ? 1 : 0);
  PlainStore().Flush();
  purCurrentText->SetText(on ? "ON" : "OFF");
  purImg->color = on ? kWhite : kDisableColor;
  // Any loop still running ends first, so there are never two tapping at once.
  StopAllRoutines();
  if (on) StartRoutine(Cor_AutoClick());
}

Routine AutoController::Cor_AutoClick() {
  // The switch may be restored before Click's own start step has set its revival factor, so the
  // first tap waits a frame.
  co_await NextFrame();
  while (true) {
    Game().click->AutoClicked();
    co_await Wait(kTapSeconds);
  }
}

}  // namespace drovik
