#pragma once

#include "platform/engine/component.h"

namespace drovik {

// The owned flag of one row of a shop.
class PurchaseCheck : public Component {
 public:
  bool isPurchase = false;
};

}  // namespace drovik
