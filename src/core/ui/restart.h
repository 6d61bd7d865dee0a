#pragma once

#include "platform/engine/component.h"

namespace drovik {

// The clear-all window, which asks twice before it wipes the player's progress.
class Restart final : public Component {
 public:
  Wire<Object> clearAllConfirmWin;

  void OnClickClearAll() { clearAllConfirmWin->Show(); }
  void OnClickClearAllConfirmOK();
  void OnClickCancel() { CloseWin(); }
  void CloseWin() { object().Destroy(); }
};

}  // namespace drovik
