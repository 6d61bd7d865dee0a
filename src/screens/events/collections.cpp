#include "screens/events/collections.h"

#include "core/game_manager.h"
#include "core/ui/main_menu_entry.h"
#include "core/ui/notice_controller.h"
#include "core/ui/prefeb_list.h"
#include "events/achievements/achievement_notify.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/core/menu_bar.h"
#include "screens/stage.h"

namespace drovik {
namespace {

void BuildInventoryAndAchievements(Stage& stage) {
  Resources& resources = SceneResources();
  resources.Register(PrefebList::Path(PrefebList::Inventory), BuildInventory);
  resources.Register(PrefebList::Path(PrefebList::Achievement), BuildAchievementBoard);
  resources.Register(PrefebList::Path("AchievementItem"), BuildAchievementItem);

  Game().achievementNotify = stage.managers.Add<AchievementNotify>();
  Game().achievementNotify->newMark = AddMenuMark(stage, eMainMenu::b_Achievement);
}

}  // namespace

void BuildCollections(Stage& stage) {
  RegisterStories();
  // The album and the antiques are each a step of its own, for the host to spread.
  stage.Then([](Stage& later) { BuildAlbum(PanelOf(later, eMainMenu::b_Card)); });
  stage.Then([](Stage& later) {
    BuildAntiques(PanelOf(later, eMainMenu::m_AntiqueJar), later.windows,
                  *later.managers.Get<NoticeController>());
  });
  stage.Then(BuildInventoryAndAchievements);
}

}  // namespace drovik
