/*
 * Refreshes the brick total on screen, then spawns a brick and the load's number at the same spot.
 */
#include "remodel/get_brick.h"

#include "core/game_manager.h"
#include "platform/engine/numbers.h"
#include "remodel/brick_effects.h"
#include "remodel/clicker_game.h"

namespace drovik {

void GetBrick::UpdateBrickText() const {
  ClickerGame& clicker = *Game().remodeling;
  clicker.UpdateCountText();
  // A horizontal scale of -1 marks a mirrored object and is passed on as the whole number -1.
  clicker.effects->SpawnBrickFromWorker(pos->WorldPosition(), Truncate(object().scale.x));
  clicker.effects->SpawnText(pos->WorldPosition(), count);
}

}  // namespace drovik
