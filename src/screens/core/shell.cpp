#include "screens/core/shell.h"

#include "core/analytics_integration.h"
#include "core/currency_converter.h"
#include "core/ui/menu_controller.h"
#include "core/ui/screen_controller.h"
#include "screens/core/category_popup.h"
#include "screens/core/leaving.h"
#include "screens/core/menu_bar.h"
#include "screens/core/options.h"
#include "screens/core/shop.h"
#include "screens/core/sounds.h"
#include "screens/core/windows.h"
#include "screens/stage.h"

namespace drovik {

void BuildShell(Stage& stage) {
  stage.managers.AddChild("CurrencyConverter")
      .Add<CurrencyConverter>()
      .SetCreationOrder(kManagersOrder);
  stage.managers.AddChild("Analytics").Add<AnalyticsIntegration>().SetCreationOrder(kManagersOrder);
  stage.managers.Add<MenuController>();
  stage.managers.Add<ScreenController>().pos_Ys = {stage.header, stage.hud};
  BuildSounds(stage);

  // Each a step of its own, for the host to spread.
  stage.Then(BuildWindows);
  stage.Then(BuildOptions);
  stage.Then([](Stage&) { RegisterLeavingPopups(); });
  stage.Then(BuildCategoryPopup);
  stage.Then(BuildShop);
  stage.Then(BuildMenuBar);
}

}  // namespace drovik
