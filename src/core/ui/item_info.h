#pragma once

#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "platform/widgets/text.h"

namespace drovik {

// An item's name and description; a layout may leave out either.
class ItemInfo final : public Component {
 public:
  Ref<Text> itemName;
  Ref<Text> desc;

  void SetUI(std::string name, std::string body) {
    if (itemName) itemName->SetText(std::move(name));
    if (desc) desc->SetText(std::move(body));
  }
};

}  // namespace drovik
