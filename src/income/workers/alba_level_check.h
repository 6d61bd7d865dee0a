#pragma once

#include <array>

#include "core/state/save.h"
#include "platform/engine/ref.h"

namespace drovik {

class Image;
class Text;

// The milestone marks of one worker's row, and the line that says what the next milestone brings.
struct AlbaLevelCheck {
  static constexpr std::array<int, 4> kMilestones{Save::kNextAlbaLevel, Save::kKaksungLevel,
                                                  Save::kTrainingLevel, Save::kAlba20Level};

  std::array<Wire<Image>, kMilestones.size()> img_check;
  Wire<Text> txt_nextLvInfo;

  void CheckLv(int myNum, int lv) const;
};

}  // namespace drovik
