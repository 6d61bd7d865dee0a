#pragma once

#include <array>

#include "platform/engine/component.h"

namespace drovik {

class Text;

// Breaks gold per tap down: the total against the base, and a row for each family of bonuses.
class TotalBuffBoard final : public Component {
 public:
  static constexpr int kRows = 7;

  Wire<Text> gpcText;
  // Awakening, artifacts, companies, pet, outfits, the lamp and revival.
  std::array<Wire<Text>, kRows> buffText;

  void UpdateScreen();

 private:
  void OnLateFrame() override { UpdateScreen(); }
};

}  // namespace drovik
