#include "screens/scene.h"

#include <memory>

#include "platform/engine/services.h"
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
namespace {

void BuildStage(Object& root) {
  const auto stage = std::make_shared<Stage>(root);

  // The registry and the managers come first, since every screen is wired to them. Each builder
  // is a step of its own.
  stage->Then(BuildRegistry);
  stage->Then(BuildShell);

  // The street and tapping.
  stage->Then(BuildStreet);
  stage->Then(BuildTapping);
  stage->Then(BuildOfflineReward);
  stage->Then(BuildDebugPanel);

  // Income sources.
  stage->Then(BuildIncome);
  stage->Then(GatherFeverFigures);

  // Collections.
  stage->Then(BuildCollections);

  // Events.
  stage->Then(BuildEvents);

  // Services.
  stage->Then(BuildServices);

  // The side games.
  stage->Then(BuildDungeon);
  stage->Then(BuildRemodeling);

  stage->Then(StackWindows);
}

}  // namespace

void BuildScene(Object& root) {
  // Even the stage is a step, so that a host can answer before any of it is built.
  AddBuildStep([&root] { BuildStage(root); });
}

}  // namespace drovik
