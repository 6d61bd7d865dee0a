#pragma once

#include <array>

#include "core/state/save.h"
#include "platform/engine/component.h"

namespace drovik {

class Button;
class Slider;
class Text;

// Where the timed gold buff is topped up. The sixth top-up of a cycle doubles the gold, and the
// next cycle begins only when that has run out.
class Buff2xPopup final : public Component {
 public:
  Wire<Button> _adBtn;
  Wire<Text> _applyTimeText;
  Wire<Slider> _slider;
  Wire<Object> _borderImageObject;  // shown once the cycle is complete
  std::array<Wire<Object>, Save::kFullBuffCount> _checkMarkObjects;

  void UpdateCheckMark();
  void UpdateTime();
  void OnClickWatchAdBtn();
  void OnClickCloseBtn() { Hide(); }

 private:
  void OnEnable() override;
};

}  // namespace drovik
