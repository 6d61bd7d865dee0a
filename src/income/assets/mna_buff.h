#pragma once

#include <array>

#include "core/config.h"
#include "platform/engine/component.h"

namespace drovik {

class Image;
class Text;

// Each owned company adds a percentage to gold per tap. This sums them, and keeps the board on
// which the owned ones are lit.
class MnaBuff final : public Component {
 public:
  std::array<Wire<Image>, Config::MNA_CNT> mnaImg;
  std::array<Wire<Text>, Config::MNA_CNT> mnaTxt;

  static int GetBuffPercent();
  // `mnaIdx` is counted from 1.
  static void CheckOn(int mnaIdx, Image& img, Text& txt);

 private:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace drovik
