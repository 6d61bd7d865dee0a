#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Text;

// The achievement board: a popup with one row per achievement, and the sum of the claimed levels.
class Achievement final : public Component {
 public:
  static constexpr float kRowPitch = 100;

  Wire<Object> scroll;  // the parent of the rows
  Wire<Text> achiSumTxt;

  void ShowLevelSum();
  void OnClickClose() { object().Destroy(); }

 private:
  void OnStart() override;
};

}  // namespace drovik
