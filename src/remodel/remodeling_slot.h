#pragma once

#include <string>

#include "platform/engine/component.h"

namespace drovik {

class Image;
class Remodeling;
class Text;

enum class eRemodelingState { locked, currentGame, complete };

// The row of one step on the remodelling screen.
class RemodelingSlot final : public Component {
 public:
  explicit RemodelingSlot(int step) : type(step) {}

  Wire<Remodeling> remodeling;
  Wire<Text> txt_name, txt_complete, txt_gage, txt_lockCondition;
  Wire<Image> img_main, img_title, img_icon, img_gageFill, img_lockHouse;
  // One of the first three is shown, by the state.
  Wire<Object> obj_lock, obj_gage, obj_complete, obj_notice;

  // A step waits for the one before it, and a building's first for that building to be bought.
  eRemodelingState CheckState() const;
  void OnButtonClick();
  void TextUpdate();
  // Takes the look of its state.
  void Init();

 private:
  std::string LockCondition() const;

  int type;
};

}  // namespace drovik
