#pragma once

#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "platform/widgets/text.h"

namespace drovik {

// The caption that says how much of a category is owned: "(3/7)", or "(MAX)".
class CurrentQuest final : public Component {
 public:
  Wire<Text> currentTxt;

  void SetCurrentText(std::string msg) { currentTxt->SetText(std::move(msg)); }
};

}  // namespace drovik
