#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Text;

// Pays the income once a second, whatever is open, and writes the gold-per-second text.
class GoldPerSec final : public Component {
 public:
  Wire<Text> gpsDisplay;

  // Without the timed boost.
  float GetGoldPerSec() const;
  void UpdateScreen();
  // One second's payment.
  void AutoGoldPerSec();

 private:
  void OnStart() override { StartRoutine(AutoTick()); }
  Routine AutoTick();
  float BoostedGoldPerSec() const;
};

}  // namespace drovik
