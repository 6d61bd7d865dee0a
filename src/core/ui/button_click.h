#pragma once

#include "platform/engine/component.h"
#include "platform/widgets/button.h"

namespace drovik {

// Rescales the button of its object for as long as it is pressed.
class ButtonClick final : public Component {
 public:
  Vec2 pressedScale{1.05f, 1.05f};

 private:
  void OnStart() override {
    Button& button = *object().Get<Button>();
    button.pressed.Add(*this, [this] { object().scale = pressedScale; });
    button.released.Add(*this, [this, origin = object().scale] { object().scale = origin; });
  }
};

}  // namespace drovik
