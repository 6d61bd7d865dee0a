#pragma once

#include "platform/engine/component.h"

namespace drovik {

class DebugOption;

// The developer's switch, without which the debug panel cannot be reached.
class DebugMode final : public Component {
 public:
  explicit DebugMode(bool on) : IS_DEBUG_MODE(on) {}

  const bool IS_DEBUG_MODE;
  // The goblin then waits one second between runs.
  bool TreasureDrovikNoCoolTime = false;

  Wire<Object> debugOptionBtn;
  Wire<DebugOption> debugOption;

  void OnClickDebugMode();

 private:
  void OnStart() override { debugOptionBtn->SetShown(IS_DEBUG_MODE); }
};

}  // namespace drovik
