#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

// A winter present of golden mana, given once. It is offered at every start until it is taken. The
// player is asked whether he has been good, and gets it whatever he answers.
class PopupXmasPresent final : public Component {
 public:
  static constexpr std::string_view EVT_CODE = "evt_2015xmas_present";

  // The offer, the question, the reply to "no", and the thanks. They begin hidden.
  Wire<Object> popupImg, confirmWin1, confirmWin2, getMsg;

  // Whether any of them is shown.
  bool IsUnderway() const;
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
