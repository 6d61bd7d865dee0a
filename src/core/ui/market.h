#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace drovik {

class Button;

// The shop window: the two free-mana buttons and the mail to support.
class Market final : public Component {
 public:
  Wire<Button> _adReward1Btn;          // one mana, ten times a day
  Wire<Button> _adReward2Btn;          // three to five mana, with a cool-down
  std::vector<Ref<Object>> _markObjs;  // shown while the second is ready

  // These refresh the first button and the second.
  void CheckMana1AdCnt();
  void SetTimeText();

  // Opens a mail to the game's support that already names the version and the device.
  void SendEmail() const;
  // Percent-encodes UTF-8 text; a space becomes "%20", since mail forms do not read "+" as one.
  static std::string MyEscapeURL(std::string_view text);

 private:
  void OnEnable() override { CheckMana1AdCnt(); }
};

}  // namespace drovik
