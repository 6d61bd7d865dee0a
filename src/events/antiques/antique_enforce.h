#pragma once

#include "core/ui/held_press.h"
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
  // One attempt.
  void Reinforce();
  // The button makes one attempt at its press, and more while it is held. Its click, which follows
  // the release, adds one only to a press that had none.
  void OnClickReinforce();
  void ButtonDown() { press_.Down(); }
  void ButtonUp() { press_.Up(); }

 private:
  void OnFrame() override;

  int index = 0;
  HeldPress press_;
  float _checkPressTime = 0;
};

}  // namespace drovik
