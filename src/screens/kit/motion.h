#pragma once

#include <functional>

#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/widgets/image.h"

// Small movements that belong to the look and not to any rule.
namespace drovik::kit {

// Springs its object up to full size whenever it is shown, even while game time stands still.
class SpringUp final : public Component {
 private:
  void OnEnable() override;
  void OnLateFrame() override;

  float progress_ = 0;
};

// Floats its object up and down around the place where it was built, in the steps of ambient
// motion: the slowest steps, unless they would move it too far at a time.
class Bob final : public Component {
 public:
  // `phase`, from 0 to 1, keeps neighbours out of step.
  Bob(float height, float seconds, float phase = 0);

 private:
  void OnCreate() override { rest_ = object().position.y; }
  void OnLateFrame() override;

  float height_;
  float seconds_;
  float phase_;
  bool slow_;
  float rest_ = 0;
};

// A sine wave that goes round once as `progress` goes from 0 to 1.
float Wave(float progress);

// Gives `object` an animator that repeats `pose`, at a progress from 0 to 1, for ever.
Animator& AddLoop(Object& object, float seconds, std::function<void(float)> pose,
                  Animator::Pace pace = Animator::Pace::EveryFrame);
// Slowly turning rays, for behind whatever is being celebrated.
Image& AddSunburst(Object& parent, Vec2 middle, float diameter, Color color);

}  // namespace drovik::kit
