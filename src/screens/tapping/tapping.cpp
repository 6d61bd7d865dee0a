/*
 * Builds the tapping part of the game in steps that the stage runs later. The wallet is the
 * exception: it is created at once and published as Game().click, because the steps and the popups
 * they build read it. Each step leaves pointers to what it built in a shared TappingParts, and the
 * last one connects them to the main menu. The order of the steps is therefore part of the wiring.
 */
#include "screens/tapping/tapping.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "core/game_manager.h"
#include "core/ui/main_menu.h"
#include "core/ui/menu_controller.h"
#include "core/ui/navi_buttons.h"
#include "core/ui/prefeb_list.h"
#include "platform/engine/animator.h"
#include "platform/engine/resources.h"
#include "platform/engine/services.h"
#include "screens/core/shop.h"
#include "screens/stage.h"
#include "screens/tapping/buff_board.h"
#include "screens/tapping/drovik_panel.h"
#include "screens/tapping/header.h"
#include "screens/tapping/link_rewards.h"
#include "screens/tapping/play_field.h"
#include "screens/tapping/revival_screen.h"
#include "screens/tapping/skill_bar.h"
#include "screens/tapping/stand_ins.h"
#include "tapping/alba20_msg.h"
#include "tapping/click.h"
#include "tapping/dosa_controller.h"
#include "tapping/dosa_sprite.h"
#include "tapping/favorite_menu.h"
#include "tapping/fever.h"
#include "tapping/gold_per_sec.h"
#include "tapping/items.h"
#include "tapping/upgrad_manager.h"

namespace drovik {
namespace {

Click& AddWallet(Stage& stage) {
  Object& object = stage.managers.AddChild("Click");
  Click& click = object.Add<Click>();
  click.SetCreationOrder(kWalletOrder);
  click.items = object.Add<Items>();
  click.gpsScript = object.Add<GoldPerSec>();
  click.m_Fever = object.Add<Fever>();
  // Published only after its items, income and fever are attached, so whoever reads Game().click
  // finds them in place.
  Game().click = click;
  return click;
}

// What the later steps of the build take from the earlier ones.
struct TappingParts {
  FavoriteMenu* skill_bar = nullptr;
  const DosaController* proxy = nullptr;
  NaviButtons* buff_tabs = nullptr;
};

// Dereferences all three parts unchecked, so it belongs after the steps that fill them. The main
// menu and the MenuController must exist as well.
void WireToMenus(Stage& stage, Items& items, const TappingParts& parts) {
  MainMenu& menu = *Game().mainMenu;
  menu.favoriteMenu = parts.skill_bar->object();
  menu.GPCImage = *items.iconGpc;
  menu.GPSImage = *items.iconGps;
  menu.DosaSprite = parts.proxy->dosaSprite->object();
  auto& plain_popups = stage.managers.Get<MenuController>()->plainPopups;
  plain_popups.emplace_back(*parts.skill_bar->explanPlanPopup);
  plain_popups.emplace_back(parts.buff_tabs->object());
}

}  // namespace

void BuildTapping(Stage& stage) {
  Click& click = AddWallet(stage);
  Items& items = *click.items;
  // Each part is a step of its own, for the host to spread. Later parts are wired to earlier ones.
  const auto parts = std::make_shared<TappingParts>();
  stage.Then([&click](Stage& later) { BuildHeader(later, click); });
  stage.Then([&click](Stage& later) { BuildPlayField(later, click); });
  stage.Then([&items, parts](Stage& later) {
    parts->skill_bar = &BuildSkillBar(later, items);
    BuildAutoTapSwitch(later);
    parts->proxy = &BuildProxyEarner(later);
  });
  stage.Then([parts](Stage& later) {
    parts->buff_tabs = &BuildBuffBoard(later);
    Game().alba20Msg = BuildAwakeningPopup(later, *parts->buff_tabs);
  });
  // Needs the skill bar and the buff tabs from the two steps before it.
  stage.Then([parts](Stage& later) {
    Game().upgradManager =
        BuildDrovikPanel(PanelOf(later, eMainMenu::m_Drovik), BuildSkillPopup(later),
                         *parts->skill_bar, parts->buff_tabs->object());
  });
  stage.Then([&items, parts](Stage& later) {
    AddLinkRewards(LinkRewardShelf(later), items);
    // Registers the builder under the resource's path. The screen itself is not built here.
    SceneResources().Register(PrefebList::Path(PrefebList::Revival), BuildRevivalScreen);
    WireToMenus(later, items, *parts);
  });
}

// Appends whatever animators exist at the time of the call. Figures added later are not included,
// and a second call would list the same ones twice.
void GatherFeverFigures(Stage& stage) {
  Fever& fever = *Game().click->m_Fever;
  std::ranges::copy(stage.hero.GetAll<Animator>(), std::back_inserter(fever.m_DrovikAnimators));
  std::ranges::copy(stage.pavement.GetAll<Animator>(), std::back_inserter(fever.m_AlbaAnimators));
}

}  // namespace drovik
