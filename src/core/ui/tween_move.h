#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/curve.h"

namespace drovik {

// Moves or scales its object from `mFrom` to `mTo` along a curve.
class TweenMove final : public Component {
 public:
  enum class eMoveType : std::uint8_t {
    RecTransform,  // the local position
    Transform,     // the world position
    // These two step towards a world position. On a flat canvas nothing can stand in their way.
    CharController,
    NavMeshAgent,
    Scale,
  };

  eMoveType mType = eMoveType::CharController;
  Curve mAnimCurve;
  Vec2 mFrom;
  Vec2 mTo;
  float mDuration = 1;

  // Takes over from a move that is under way.
  void StartMove();

 private:
  Routine Cor_MoveProcess();
  void Apply(Vec2 target);
};

}  // namespace drovik
