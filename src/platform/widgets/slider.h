#pragma once

#include "platform/engine/event.h"
#include "platform/engine/pointer_target.h"

namespace drovik {

class Image;

// A value from 0 at the left of its box to 1 at the right.
class Slider final : public PointerTarget {
 public:
  Event<float> changed;
  Wire<Image> bar;  // filled up to the value
  bool interactable = true;

  float value() const { return value_; }
  void SetValue(float value);

  bool IsControl() const override { return interactable; }
  void OnPress(Vec2 position) override;
  bool TakesDrag(Vec2 /*travel*/) const override { return interactable; }
  void OnDrag(Vec2 position, Vec2 /*step*/) override { OnPress(position); }

 private:
  void OnCreate() override { SetValue(value_); }

  float value_ = 0;
};

}  // namespace drovik
