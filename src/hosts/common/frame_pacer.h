#pragma once

#include "platform/engine/game_time.h"

namespace drovik {

// Chooses how often frames are to come. While only ambient motion changes the picture, that is
// just often enough to tell anything else that starts to move: twice as often as the steps that
// change it, those of the slowest ambient motion unless a quicker one shows. A touch, or a picture
// that changes between those steps, brings the full rate back.
class FramePacer final {
 public:
  static constexpr int kCalmRate = 2 * GameTime::kAmbientStepsPerSecond;
  static constexpr int kSlowCalmRate = kCalmRate / 2;

  void Touched() { touched_ = true; }
  // After each frame: whether its picture differs from the last, and the rate the game asks for.
  int Rate(const GameTime& time, bool changed, int asked);

 private:
  bool touched_ = false;
  // Never, at first.
  Ticks lively_at_ = -kTicksPerSecond;
  Ticks changed_between_steps_at_ = -kTicksPerSecond;
  Ticks changed_in_quick_step_at_ = -kTicksPerSecond;
  // How long the full rate lasts from then.
  Ticks hold_ = 0;
};

}  // namespace drovik
