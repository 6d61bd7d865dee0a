/*
 * Adds one worker's load to the shared bricks if its slot is hired, then plays the delivery if the
 * worker is shown.
 */
#include "remodel/worker.h"

#include "core/game_manager.h"
#include "platform/engine/animator.h"
#include "remodel/get_brick.h"

namespace drovik {

void Worker::GetBricks() {
  DataRemodeling& data = Game().d_Remodeling;
  if (!data.GetWorkerWorking(myType, myNum)) return;
  data._brick += data.GetBrickPerSec(myType);
  // The bricks are already credited here, so a hidden worker earns the same.
  if (!IsShown()) return;
  animator->speed = DataRemodeling::GetAnimationSpeed();
  animator->SetTrigger("Work");
  UpdateBrickText();
}

void Worker::UpdateBrickText() {
  // The number is set before the delivery displays it, and matches the load just added.
  delivery->count = Game().d_Remodeling.GetBrickPerSec(myType);
  delivery->UpdateBrickText();
}

}  // namespace drovik
