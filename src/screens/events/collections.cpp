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

void BuildCollections(Stage& stage) {
  RegisterStories();
  BuildAlbum(PanelOf(stage, eMainMenu::b_Card));
  BuildAntiques(PanelOf(stage, eMainMenu::m_AntiqueJar), stage.windows,
                *stage.managers.Get<NoticeController>());

  Resources& resources = SceneResources();
  resources.Register(PrefebList::Path(PrefebList::Inventory), BuildInventory);
  resources.Register(PrefebList::Path(PrefebList::Achievement), BuildAchievementBoard);
  resources.Register(PrefebList::Path("AchievementItem"), BuildAchievementItem);

  Game().achievementNotify = stage.managers.Add<AchievementNotify>();
  Game().achievementNotify->newMark = AddMenuMark(stage, eMainMenu::b_Achievement);
}

}  // namespace drovik
