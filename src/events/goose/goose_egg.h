#pragma once

#include "platform/engine/component.h"

namespace drovik {

class GoldenGoose;

// The golden egg's two turning glows, and the events of its animation.
class GooseEgg final : public Component {
 public:
  static constexpr Rect kRest{0, 5, 50, 50};

  Wire<GoldenGoose> goldenGoose;
  Wire<Object> shineWhite, shineYellow;  // they share its parent
  float mSpeed = 0;                      // degrees per second

  void AnimEventPlay();
  void AnimEventOnShine() { SetShine(true); }
  void AnimEventOffShine() { SetShine(false); }

 private:
  void OnLateFrame() override;
  void OnDisable() override;

  void SetShine(bool on);
  void Follow(Object& glow, float speed, float margin) const;
};

}  // namespace drovik
