#pragma once

#include <array>

#include "platform/engine/ref.h"

namespace drovik {

class Image;
class Text;

// The milestone marks of one worker's row, and the line that says what the next milestone brings.
struct AlbaLevelCheck {
  static constexpr std::array<int, 4> kMilestones{10, 20, 25, 30};

  std::array<Wire<Image>, kMilestones.size()> img_check;
  Wire<Text> txt_nextLvInfo;

  void CheckLv(int myNum, int lv) const;
};

}  // namespace drovik
