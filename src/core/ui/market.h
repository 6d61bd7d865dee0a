#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

// The shop window.
class Market final : public Component {
 public:
  // Opens a mail to the game's support that already names the version and the device.
  void SendEmail() const;
  // Percent-encodes UTF-8 text; a space becomes "%20", since mail forms do not read "+" as one.
  static std::string MyEscapeURL(std::string_view text);
};

}  // namespace drovik
