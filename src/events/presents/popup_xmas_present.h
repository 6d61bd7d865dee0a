#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

// A winter present of golden mana, given once. It waits behind an icon on the main screen. The
// player is asked whether he has been good, and gets it whatever he answers.
class PopupXmasPresent final : public Component {
 public:
  static constexpr std::string_view EVT_CODE = "evt_2015xmas_present";

  Wire<Object> icon;
  // The offer, the question, the reply to "no", and the thanks. They begin hidden.
  Wire<Object> popupImg, confirmWin1, confirmWin2, getMsg;

  void OpenPresent() { popupImg->Show(); }
  void OnClickGetPresent();
  void OnClickYes();
  void OnClickNo();
  void OnClickConfirm();
  void CloseGetMsg() { getMsg->Hide(); }

 private:
  void OnStart() override;
  void GetPresent();
};

}  // namespace drovik
