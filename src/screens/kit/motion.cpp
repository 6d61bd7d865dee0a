/*
 * Provides movements that run by themselves once added. SpringUp and Bob are components that write
 * straight to their object's scale or height on late frames, while AddLoop wraps a pose function
 * in an animator. Nothing else should drive the same value of the same object meanwhile.
 */
#include "screens/kit/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/curve.h"
#include "platform/engine/services.h"
#include "screens/kit/basics.h"

namespace drovik::kit {
namespace {

constexpr float kSpringSeconds = 0.22f;
constexpr float kSpringFrom = 0.8f;
// The most that a bob may move in one of the slowest steps, at its quickest, to keep to them:
// about what the breathing moves the top of a figure.
constexpr float kSmoothStep = 3;

}  // namespace

void SpringUp::OnEnable() {
  progress_ = 0;
  // Set at once, so that the object does not appear at full size before the first late frame.
  object().scale = {kSpringFrom, kSpringFrom};
}

void SpringUp::OnLateFrame() {
  // The min below lands on exactly 1, so this comparison is reliable, and afterwards the scale is
  // left alone.
  if (progress_ == 1) return;
  progress_ = std::min(1.0f, progress_ + Time().unscaled_delta() / kSpringSeconds);
  const float scale = Lerp(kSpringFrom, 1, Eased(Ease::Spring, progress_));
  object().scale = {scale, scale};
}

Bob::Bob(float height, float seconds, float phase)
    : height_(height), seconds_(seconds), phase_(phase) {
  constexpr float kSlowSteps = GameTime::kAmbientStepsPerSecond / 2.0f;
  // The top speed of a sine wave. A height of 6 over 4 seconds gives 9.4 units a second, which
  // needs at least 3.2 slow steps a second to stay within kSmoothStep.
  const float quickest = 2 * std::numbers::pi_v<float> * height / seconds;
  slow_ = quickest / kSlowSteps <= kSmoothStep;
}

void Bob::OnLateFrame() {
  // Time is counted every frame, even though the object moves only on a step.
  phase_ = std::fmod(phase_ + Time().delta() / seconds_, 1.0f);
  const bool step = slow_ ? Time().slow_ambient_step() : Time().ambient_step();
  if (step) object().position.y = rest_ + height_ * Wave(phase_);
}

float Wave(float progress) {
  return std::sin(2 * std::numbers::pi_v<float> * progress);
}

Animator& AddLoop(Object& object, float seconds, std::function<void(float)> pose,
                  Animator::Pace pace) {
  auto& animator = object.Add<Animator>();
  animator.AddState(
      {.name = "Loop", .seconds = seconds, .loop = true, .pace = pace, .pose = std::move(pose)});
  return animator;
}

Image& AddSunburst(Object& parent, Vec2 middle, float diameter, Color color) {
  Image& rays =
      AddSprite(parent, "Sunburst", {middle.x, middle.y, diameter, diameter}, "tapping/rays");
  rays.color = color;
  // A full turn ends where it began, so the repeat does not show.
  AddLoop(rays.object(), 14, [&object = rays.object()](float t) { object.rotation = -360 * t; });
  return rays;
}

}  // namespace drovik::kit
