#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Button;
class Text;

// The revival screen, where the player gives up the run for a lasting bonus on gold per tap.
class Revival final : public Component {
 public:
  struct Texts {
    Wire<Text> total, breakdown, current;
  };

  Wire<Button> revivalBtn;
  Wire<Object> obj_ReviveBtnBlind;  // covers the button while the level is too low
  Wire<Object> obj_ConfirmPopup;
  Wire<Object> obj_RevivalScene;
  Texts screenTexts, popupTexts;

  // Asks for confirmation.
  void OnClickRevival();
  void OnClickReviveCancel() { obj_ConfirmPopup->Hide(); }
  // Grants the bonus, wipes the run and starts the animation; at most once.
  void OnClickRevive();
  void OnClickCloseBtn();

 private:
  void OnEnable() override;
  static void Revive();
};

}  // namespace drovik
