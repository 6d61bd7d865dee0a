#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Animator;
class ClickerGame;

// The building being remodelled, with Drovik in front of it. While it is shown, taps earn bricks
// and no gold.
class House final : public Component {
 public:
  static constexpr const char* kTapTag = "Remodeling";

  Wire<ClickerGame> clickerGame;
  Wire<Object> house;  // the picture, which shakes under a finger
  Wire<Animator> drovikAnimator;

  // A finger's tap, at this point of the canvas.
  void ClickEvent(Vec2 pos);
  // The automatic tap.
  void ClickEvent();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Tap(Vec2 pos);
};

}  // namespace drovik
