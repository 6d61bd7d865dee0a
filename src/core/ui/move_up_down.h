#pragma once

#include "platform/engine/collider.h"
#include "platform/engine/component.h"

namespace drovik {

// Bobs its object between two colliders tagged "Reversal".
class MoveUpDown final : public Component {
 public:
  bool isUp = false;
  Vec2 moveValue{0, 0.6f};  // per frame

 private:
  void OnEnable() override { object().position = {}; }
  void OnFrame() override {
    object().SetWorldPosition(object().WorldPosition() + (isUp ? moveValue : -moveValue));
  }
  void OnContact(Collider& other) override {
    if (other.HasTag("Reversal")) isUp = !isUp;
  }
};

}  // namespace drovik
