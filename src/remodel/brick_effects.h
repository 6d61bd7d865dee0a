#pragma once

#include <utility>

#include "core/ui/object_ring.h"
#include "platform/engine/component.h"

namespace drovik {

// The brick clicker's flying bricks, and the numbers that say what each brought. Both come from
// rings of its object's children, made once and reused in turn even if still in flight. Nothing is
// spawned while it is hidden. Positions are on the canvas.
class BrickEffects final : public Component {
 public:
  static constexpr int MAX = 150;

  // `text` must give its object a Text.
  BrickEffects(Template brick, Template text) : brick_(std::move(brick)), text_(std::move(text)) {}

  // Jumps to the foot of the house.
  void SpawnBrick(Vec2 pos);
  // Is tossed to the left for a `direction` of 1, and to the right for -1.
  void SpawnBrickFromWorker(Vec2 pos, int direction);
  void SpawnText(Vec2 pos, double count);

 private:
  void OnCreate() override;
  Object& NextBrick(Vec2 pos, float scale);

  Template brick_;
  Template text_;
  ObjectRing pool_brick, pool_txt;
};

}  // namespace drovik
