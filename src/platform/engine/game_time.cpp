#include "platform/engine/game_time.h"

#include <algorithm>
#include <cmath>

namespace drovik {

Ticks ToTicks(double seconds) {
  constexpr double kLongest = 1e12;  // far beyond any run, and far from overflowing
  return seconds > 0 ? std::llround(std::min(seconds, kLongest) * kTicksPerSecond) : 0;
}

void GameTime::Advance(double elapsed) {
  const Ticks real = ToTicks(elapsed);
  real_now_ += real;
  unscaled_delta_ = std::min(real, kTicksPerSecond / 3);
  delta_ = std::llround(static_cast<double>(unscaled_delta_) * scale_);
  now_ += delta_;
  physics_debt_ += delta_;
  // Steps are whole frames apart, and as even as the frames allow: a step that would come a few
  // milliseconds early comes now, so that steady frames give steady steps.
  constexpr Ticks kAmbientStep = kTicksPerSecond / kAmbientStepsPerSecond;
  since_ambient_step_ += real;
  ambient_step_ = since_ambient_step_ * 6 >= kAmbientStep * 5;
  if (ambient_step_) {
    since_ambient_step_ = 0;
    ++ambient_steps_;
  }
  ++frame_;
}

bool GameTime::TakePhysicsStep() {
  const Ticks step = ToTicks(kPhysicsStep);
  if (physics_debt_ < step) return false;
  physics_debt_ -= step;
  return true;
}

void GameTime::MarkSceneLoad() {
  scene_loaded_ = now_;
  scale_ = 1;
}

}  // namespace drovik
