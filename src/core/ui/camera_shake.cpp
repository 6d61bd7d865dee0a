/*
 * Swings the object around its resting position in a routine that counts ShakeTime down in steps.
 */
#include "core/ui/camera_shake.h"

namespace drovik {
namespace {

constexpr float kStepSeconds = 0.05f;
constexpr Vec2 kFirstSwing{2, 0};
constexpr float kDamping = 0.05f;

}  // namespace

void CameraShake::PlayShake(float seconds, float amount) {
  ShakeTime = seconds;
  ShakeAmount = amount;
  StartRoutine(Shake());
}

Routine CameraShake::Shake() {
  Vec2 swing = kFirstSwing;
  while (ShakeTime > 0) {
    object().position = initialPosition + swing * ShakeAmount;
    ShakeTime -= kStepSeconds;
    // Each step reverses the swing and shortens it by 0.05: x goes 2, -1.95, 1.9.
    swing = -(swing - swing.Unit() * kDamping);
    co_await Wait(kStepSeconds);
  }
  ShakeTime = 0;
  object().position = initialPosition;
}

}  // namespace drovik
