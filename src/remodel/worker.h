#pragma once

#include "platform/engine/component.h"
#include "remodel/data_remodeling.h"

namespace drovik {

class Animator;
class GetBrick;

// One builder of the brick clicker, shown while that slot is hired.
class Worker final : public Component {
 public:
  Worker(eWorkerType type, int slot) : myType(type), myNum(slot) {}

  Wire<Animator> animator;
  Wire<GetBrick> delivery;

  // Brings one load of bricks, whether or not anybody is watching.
  void GetBricks();
  void UpdateBrickText();

 private:
  eWorkerType myType;
  int myNum;
};

}  // namespace drovik
