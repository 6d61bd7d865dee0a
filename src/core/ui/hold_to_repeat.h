#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace drovik {

class Button;

// Repeats a purchase while its button is held: first after half a second, then ten times a second.
// A plain tap is left to the button's own click. The buttons of one screen share one of these, so
// that only one of them repeats at a time and releasing any of them ends the hold.
class HoldToRepeat final : public Component {
 public:
  void Bind(Button& button, std::function<void()> repeat);

  // Ignored while a button is already held.
  void PointerDown(std::function<void()> repeat);
  void PointerUp() { hold_.Stop(); }

 private:
  static Routine Cor_UpgradeProcess(std::function<void()> repeat);

  TaskHandle hold_;
};

}  // namespace drovik
