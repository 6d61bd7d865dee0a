#pragma once

#include <array>

#include "platform/engine/component.h"

namespace drovik {

class Image;
class Text;

// A worker ("alba") awakens at level 20, and from then on adds a percentage to gold per tap. This
// sums those percentages, and paints a board of tiles on which the awakened workers are lit.
class Alba20Buff final : public Component {
 public:
  static constexpr int kTiles = 17;

  std::array<Wire<Image>, kTiles> albaImgs;
  std::array<Wire<Text>, kTiles> albaTxts;

  static int GetBuffPercent() { return GetBuffPercentWithAlbaMsg(0); }
  // Leaves out one worker, counted from 1.
  static int GetBuffPercentWithAlbaMsg(int index);

 private:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;
  void CheckOn(int tile);
};

}  // namespace drovik
