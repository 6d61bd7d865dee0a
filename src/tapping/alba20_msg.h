#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Text;

// The popup that announces a worker's awakening, with gold per tap before and after.
class Alba20Msg final : public Component {
 public:
  Wire<Text> gpcTxt, buffTxt;

  // Fills the texts, and shows it.
  void Show();
  void OnClickCloseBtn() { Hide(); }
};

}  // namespace drovik
