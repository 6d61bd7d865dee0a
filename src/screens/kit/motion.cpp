#include "screens/kit/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/curve.h"
#include "platform/engine/services.h"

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
  object().position.y = rest_ + height_ * Wave(phase_);
}

float Wave(float progress) {
  return std::sin(2 * std::numbers::pi_v<float> * progress);
}

}  // namespace drovik::kit
