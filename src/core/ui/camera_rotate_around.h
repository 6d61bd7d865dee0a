#pragma once

#include <cmath>
#include <numbers>

#include "platform/engine/component.h"

namespace drovik {

// Spins its object about its vertical axis, which on a flat canvas narrows and mirrors it.
class CameraRotateAround final : public Component {
 public:
  float RotSpeed = 0.5f;  // degrees per physics step

 private:
  void OnPhysics() override {
    degrees_ = std::fmod(degrees_ + RotSpeed, 360.f);
    object().scale.x = object().scale.y * std::cos(degrees_ * std::numbers::pi_v<float> / 180);
  }

  float degrees_ = 0;
};

}  // namespace drovik
