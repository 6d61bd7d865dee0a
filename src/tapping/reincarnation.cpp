#include "tapping/reincarnation.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/state/wipes.h"
#include "platform/engine/services.h"

namespace drovik {

void Reincarnation::Restart() {
  // The rest of this frame still runs, and a save that falls due in it would undo the wipe.
  GameSave().pause = true;
  Game().bReset = true;
  DeleteReincarnationKeys();
  ReloadScene();
}

}  // namespace drovik
