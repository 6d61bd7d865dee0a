#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Button;
class FavoriteMenu;
class Image;
class Text;

// One button of the skill bar. It counts its boost down, and meanwhile keeps its kind locked.
class FavoriteMenuButton final : public Component {
 public:
  int index = 0;  // of its boost
  Wire<FavoriteMenu> fMenu;
  Wire<Button> button;
  Wire<Object> countdown;  // holds the text and the gauge
  Wire<Text> coolTimeTxt;
  Wire<Image> coolTimeGaege;
  Wire<Object> disableImg;

  void Play();
  void SetInteractable(bool ison);
  void Stop() { StopAllRoutines(); }

 private:
  Routine Cor_Play();
};

}  // namespace drovik
