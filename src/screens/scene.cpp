#include "screens/scene.h"

#include "screens/core/shell.h"
#include "screens/core/state_screens.h"
#include "screens/core/windows.h"
#include "screens/dungeon/dungeon.h"
#include "screens/events/collections.h"
#include "screens/events/events.h"
#include "screens/income/income.h"
#include "screens/remodel/remodel.h"
#include "screens/services/services.h"
#include "screens/stage.h"
#include "screens/street.h"
#include "screens/tapping/tapping.h"

namespace drovik {

void BuildScene(Object& root) {
  Stage stage(root);

  // The registry and the managers come first, since every screen is wired to them.
  BuildRegistry(stage);

  // The shell.
  BuildShell(stage);

  // The street and tapping.
  BuildStreet(stage);
  BuildTapping(stage);
  BuildOfflineReward(stage);
  BuildDebugPanel(stage);

  // Income sources.
  BuildIncome(stage);
  GatherFeverFigures(stage);

  // Collections.
  BuildCollections(stage);

  // Events.
  BuildEvents(stage);

  // Services.
  BuildServices(stage);

  // The side games.
  BuildDungeon(stage);
  BuildRemodeling(stage);

  StackWindows(stage);
}

}  // namespace drovik
