#pragma once

#include <functional>
#include <utility>

#include "platform/widgets/text.h"

namespace drovik {

// Asks whether the player really means to buy an item.
class InventoryPopup final : public Component {
 public:
  Wire<Text> titleTxt;

  void On(std::string title, std::function<void()> yes) {
    titleTxt->SetText(std::move(title));
    yes_ = std::move(yes);
    Show();
  }
  void Off() { Hide(); }
  void OnClickYes() { yes_(); }

 private:
  std::function<void()> yes_;
};

}  // namespace drovik
