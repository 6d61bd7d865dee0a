#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Text;

// Fades the tap score away over half a second, and then hides it.
class FadeOut final : public Component {
 public:
  Wire<Text> txt_GpsScore;

  // Back to full strength.
  void ResetInfo();
  void SetActiveFalse() { Hide(); }

 private:
  void OnLateFrame() override;

  float duration = 0;
  float currentTime = 0;
};

}  // namespace drovik
