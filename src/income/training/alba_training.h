#pragma once

#include <array>
#include <string>

#include "platform/engine/component.h"

namespace drovik {

class AlbaTrainingSlot;
class Text;

// Runs the workers' training gauges, whether or not their panel is open. A full gauge pays sweat
// drops ("exp") and starts again.
class AlbaTraining final : public Component {
 public:
  static constexpr int kSlots = 11;  // slot i trains worker i

  std::array<Wire<AlbaTrainingSlot>, kSlots> slots;
  Wire<Text> txt_totalBuff;
  Wire<Object> albaPanel;

  // When the worker reaches the level at which training opens.
  void UnLock(int albanum);
  // Lights the menu's dot while any slot has something to press.
  void MenuMarkOnOff() const;
  void UpdateTotalBuffText();

  static std::string GageTimeText(int second);
  static std::string GageTimeText(float second);

 private:
  void OnFrame() override;
};

}  // namespace drovik
