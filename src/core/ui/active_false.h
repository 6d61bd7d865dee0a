#pragma once

#include "platform/engine/component.h"

namespace drovik {

// Hides its object once it has been shown for `Timer` seconds.
class ActiveFalse final : public Component {
 public:
  explicit ActiveFalse(float seconds = 0) : Timer(seconds) {}

  float Timer;

  void SetTimer(float seconds) { Timer = seconds; }
  void ResetCurrentTimer() { CurrentTimer = 0; }

 private:
  void OnEnable() override { ResetCurrentTimer(); }
  void OnFrame() override;

  float CurrentTimer = 0;
};

}  // namespace drovik
