#pragma once

#include "platform/engine/component.h"

namespace drovik {

// A second way of starting over, with a key list of its own and no bonus. Only the debug panel
// offers it.
class Reincarnation final : public Component {
 public:
  void Restart();
};

}  // namespace drovik
