/*
 * Advances a move by frame time, and writes each step to the property that the move type selects.
 */
#include "core/ui/tween_move.h"

#include <algorithm>

#include "platform/engine/services.h"

namespace drovik {

void TweenMove::StartMove() {
  // Two moves running together would overwrite each other's steps.
  StopAllRoutines();
  StartRoutine(Cor_MoveProcess());
}

Routine TweenMove::Cor_MoveProcess() {
  float progress = 0;
  while (true) {
    // Half a second at 0.1 per frame adds 0.2 each time; a duration of 0 finishes at once.
    progress += mDuration > 0 ? Time().delta() / mDuration : 1;
    Apply(Lerp(mFrom, mTo, std::clamp(mAnimCurve.Evaluate(progress), 0.f, 1.f)));
    if (progress >= 1) co_return;
    co_await NextFrame();
  }
}

void TweenMove::Apply(Vec2 target) {
  switch (mType) {
    case eMoveType::RecTransform:
      object().position = target;
      break;
    case eMoveType::Transform:
    case eMoveType::CharController:
    case eMoveType::NavMeshAgent:
      object().SetWorldPosition(target);
      break;
    case eMoveType::Scale:
      object().scale = target;
      break;
  }
}

}  // namespace drovik
