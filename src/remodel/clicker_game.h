#pragma once

#include "platform/engine/component.h"

namespace drovik {

// The brick clicker, on which the player works at the current remodelling step.
class ClickerGame final : public Component {
 public:
  // The percent that the finished steps add to gold per second.
  static int GetTotalReward();
};

}  // namespace drovik
