/*
 * Runs one repeating routine per component: a press starts it through the handlers that Bind adds,
 * and a release stops it through hold_.
 */
#include "core/ui/hold_to_repeat.h"

#include "platform/widgets/button.h"

namespace drovik {
namespace {

constexpr double kFirstDelay = 0.5;
constexpr double kInterval = 0.1;

}  // namespace

void HoldToRepeat::Bind(Button& button, std::function<void()> repeat) {
  button.pressed.Add(*this, [this, repeat = std::move(repeat)] { PointerDown(repeat); });
  button.released.Add(*this, [this] { PointerUp(); });
}

void HoldToRepeat::PointerDown(std::function<void()> repeat) {
  // A second press is dropped while the first routine runs, so hold_ never loses track of it.
  if (!hold_.running()) hold_ = StartRoutine(Cor_UpgradeProcess(std::move(repeat)));
}

Routine HoldToRepeat::Cor_UpgradeProcess(std::function<void()> repeat) {
  co_await Wait(kFirstDelay);
  while (true) {
    repeat();
    co_await Wait(kInterval);
  }
}

}  // namespace drovik
