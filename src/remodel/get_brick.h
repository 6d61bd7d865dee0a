#pragma once

#include "platform/engine/component.h"

namespace drovik {

// Shows a load of bricks arriving, for a worker or for an animation's cue. It adds no bricks.
class GetBrick final : public Component {
 public:
  Wire<Object> pos;  // where the brick and the number appear
  double count = 0;

  // The brick flies the other way if its object is mirrored.
  void UpdateBrickText() const;
};

}  // namespace drovik
