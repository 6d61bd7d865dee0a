#pragma once

#include "platform/engine/component.h"

namespace drovik {

// Shakes its object from side to side, ever more gently, and puts it back.
class CameraShake final : public Component {
 public:
  float ShakeAmount = 0;
  float ShakeTime = 0;  // the seconds that are left

  void PlayShake(float seconds, float amount);
  Routine Shake();

 private:
  void OnCreate() override { initialPosition = object().position; }
  void OnDisable() override { object().position = initialPosition; }

  // From its parent, which may itself be moving: a popup springs open as it is created.
  Vec2 initialPosition;
};

}  // namespace drovik
