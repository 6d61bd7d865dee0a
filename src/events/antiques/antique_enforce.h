#pragma once

#include "platform/engine/event.h"
#include "platform/widgets/image.h"

namespace drovik {

class Text;

// One antique's row. Each attempt to reinforce it spends a copy, and succeeds less often the higher
// its level.
class AntiqueEnforce final : public Component {
 public:
  Wire<Image> img_icon, img_body;
  Wire<Text> txt_title, txt_lv, txt_des, txt_cnt, txt_percent;
  Event<bool> attempted;  // whether it succeeded

  void Init(int myIndex, const Sprite& sprite);
  void SetText();
  void OnClickReinforce();
  // While the button is held, the attempts repeat.
  void ButtonDown() { _isBtnDown = true; }
  void ButtonUp() { _isBtnDown = false; }

 private:
  void OnFrame() override;

  int index = 0;
  bool _isBtnDown = false;
  float _checkPressTime = 0;
};

}  // namespace drovik
