#pragma once

#include <array>

#include "platform/engine/component.h"

namespace drovik {

class Buff2xPopup;
class Text;

// The main screen's badge of the timed gold buff: its factor and the time left.
class Buff2x final : public Component {
 public:
  Wire<Text> _applySecondText;
  // Both show the factor; the second only while the buff runs.
  std::array<Wire<Text>, 2> _buffTexts;
  Wire<Buff2xPopup> _buffPopup;
  Wire<Object> _markObj;

  // Also refreshes the popup, if it is shown.
  void UpdateBuff();
  void OnClickBuffBtn();
};

}  // namespace drovik
