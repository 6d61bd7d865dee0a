#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/widgets/text.h"

namespace drovik {

// The popup that offers the daily mana gift.
class DailyPopup final : public Component {
 public:
  Wire<Text> countTxt;
  Wire<Object> priolityPopup;  // the odds of each gift

  void SetPriolity(bool ison) { priolityPopup->SetShown(ison); }
  void SetUI(std::string msg) { countTxt->SetText(std::move(msg)); }

 private:
  void OnDisable() override { SetPriolity(false); }
};

}  // namespace drovik
