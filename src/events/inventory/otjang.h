#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Cloth;

// The wardrobe (otjang): which outfit a figure of Drovik wears. There is one on the street and one
// in the inventory's preview.
class Otjang final : public Component {
 public:
  Wire<Cloth> cloth;

  // The index of the outfit shown.
  int clothNum() const { return _clothNum; }
  // Shows an outfit by its number, from 1.
  void SetOtjang(int otNum);
  // The player's choice, by index: stores it, shows it and tells its story.
  void SelectCloth(int slotIdx);

 private:
  int _clothNum = 0;
};

}  // namespace drovik
