#pragma once

#include "platform/widgets/image.h"

namespace drovik {

class Text;

// One result card of the antique draw.
class AntiqueSlot final : public Component {
 public:
  Wire<Image> img_antique;
  Wire<Text> txt_name;

  // Gives the player a copy of antique `i`, and shows it.
  void GetAntique(int i, const Sprite& sprite);
};

}  // namespace drovik
