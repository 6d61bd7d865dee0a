#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace drovik {

class Text;

// The small message box. Callers fill it and then show it.
class Msgbox final : public Component {
 public:
  Wire<Text> subject;
  Wire<Text> body;
  Wire<Text> result;

  void SetTextUI(std::string new_subject, std::string new_body);
  void SetResult(std::string new_subject, std::string_view new_result);
  void OnClickSetFalse() { Hide(); }

 private:
  // However it is closed, the next message must not show this one's lines.
  void OnDisable() override;
};

}  // namespace drovik
