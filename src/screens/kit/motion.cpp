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

}  // namespace

void SpringUp::OnEnable() {
  progress_ = 0;
  object().scale = {kSpringFrom, kSpringFrom};
}

void SpringUp::OnLateFrame() {
  if (progress_ == 1) return;
  progress_ = std::min(1.0f, progress_ + Time().unscaled_delta() / kSpringSeconds);
  const float scale = Lerp(kSpringFrom, 1, Eased(Ease::Spring, progress_));
  object().scale = {scale, scale};
}

void Bob::OnLateFrame() {
  phase_ = std::fmod(phase_ + Time().delta() / seconds_, 1.0f);
  if (Time().ambient_step()) object().position.y = rest_ + height_ * Wave(phase_);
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
  AddLoop(rays.object(), 14, [&object = rays.object()](float t) { object.rotation = -360 * t; });
  return rays;
}

}  // namespace drovik::kit
