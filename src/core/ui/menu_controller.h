#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace drovik {

// The back key, which closes one open thing per press, and the last save on quitting.
class MenuController final : public Component {
 public:
  // The popups of the main screen that only need hiding: the buff board, the gold buff's popup and
  // the daily mana gift's. They are closed last, in this order.
  std::vector<Ref<Object>> plainPopups;

  void OnTouchBackButton();
  void ConfirmQuit();

 private:
  void OnFrame() override;
  void OnQuit() override;
};

}  // namespace drovik
