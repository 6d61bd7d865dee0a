#include "screens/income/income.h"

#include "core/game_manager.h"
#include "core/ui/main_menu_entry.h"
#include "income/assets/total_asset.h"
#include "income/current_quest.h"
#include "screens/core/category_popup.h"
#include "screens/income/asset_shops.h"
#include "screens/income/cities.h"
#include "screens/income/planets.h"
#include "screens/income/training.h"
#include "screens/income/workers.h"
#include "screens/kit/basics.h"
#include "screens/stage.h"
#include "screens/street_plan.h"

namespace drovik {

void BuildIncome(Stage& stage) {
  Object& ledger = stage.managers.AddChild("TotalAsset");
  auto& assets = ledger.Add<TotalAsset>();
  Game().totalAsset = assets;
  assets.totalAsset = kit::AddText(stage.hud, "TotalAssets", plan::kTotalAssets, kit::Outlined(20));

  // The menu's entries from the workers on are in the order of eAssetType.
  for (int entry = static_cast<int>(eMainMenu::m_Alba); auto& current : assets.currents) {
    Text& suffix = AddTitleSuffix(stage, static_cast<eMainMenu>(entry++));
    current = suffix.object().Add<CurrentQuest>();
    current->currentTxt = suffix;
  }

  // Planets hang behind the cities. Each is a step of its own, for the host to spread.
  stage.Then([&assets](Stage& later) { BuildPlanets(later, assets); });
  stage.Then([&assets](Stage& later) { BuildCities(later, assets); });
  stage.Then([&assets](Stage& later) { BuildAssetShops(later, assets); });
  stage.Then([&assets](Stage& later) { BuildWorkers(later, assets); });
  stage.Then(BuildTraining);
}

}  // namespace drovik
