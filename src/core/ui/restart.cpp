/*
 * Raises the reset flag, deletes the save and then reloads the scene, in that order.
 */
#include "core/ui/restart.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "platform/engine/services.h"

namespace drovik {

void Restart::OnClickClearAllConfirmOK() {
  GameManager& game = Game();
  game.bReset = true;
  game.save->AllDel();
  ReloadScene();
}

}  // namespace drovik
