/*
 * Routes each menu entry to the window that serves it. OnClickMainMenuBtn reports the click, then
 * opens a popup, a manager's window or, for the category entries, a panel of menuPopup. The
 * dungeon and the revival first pass RefuseDuringSkill, and of these openings only the dungeon's
 * hides the bar here.
 */
#include "core/ui/main_menu.h"

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/ui/menu_popup.h"
#include "core/ui/messages.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "income/assets/total_asset.h"
#include "income/cities/city_buy.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "services/leader_board.h"

namespace drovik {
namespace {

constexpr float kRefusalSeconds = 3;
constexpr float kLockNoticeSeconds = 1;

void Spawn(std::string_view popup) {
  Game().ObjMgr().ShowMessage(popup);
}

}  // namespace

bool MainMenu::IsSkillActive() const {
  return GPCImage->IsShown() || GPSImage->IsShown() || DosaSprite->IsShown();
}

void MainMenu::ActiveMainMenu() {
  Show();
  favoriteMenu->Show();
}

void MainMenu::OnClickMainMenuBtn(eMainMenu menu) {
  using enum eMainMenu;
  // None and Max are bounds of the enum, not entries, so they are not reported either.
  if (menu == None || menu == Max) return;
  FBAnalytics::SendEvent("Menu_" + NameOf(menu));

  switch (menu) {
    case m_Shop:
      return menuPopup->ShopOpen();
    case m_Dungeon:
      return OpenDungeon();
    case b_Inventory:
      return Spawn(PrefebList::Inventory);
    case b_Achievement:
      return Spawn(PrefebList::Achievement);
    case m_Revival:
      return OpenRevival();
    case b_WorldMap:
      return Game().totalAsset->cityBuy->OnClickWorldMap();
    case b_Ranking:
      return Game().leaderBoard->OnButtonClick();
    case b_Attendence:
      return Messages::Instance()->ShowAttendancePopup();
    case b_BatterySaveMode:
      return Messages::Instance()->EconomizeWindowOn();
    case b_Option:
      return Messages::Instance()->OpenOption();
    default:
      // The entries from 0 to 13 match the 14 panels of MenuPopup; m_Shop, 9, lies among them but
      // has returned above.
      if (menu >= m_Drovik && menu <= m_AntiqueJar) menuPopup->CategoryOpen(menu);
  }
}

bool MainMenu::RefuseDuringSkill() const {
  if (!IsSkillActive()) return false;
  Messages::Instance()->ShowDefaultMessage(Tr("P167"), kRefusalSeconds);
  return true;
}

void MainMenu::OpenDungeon() {
  PlayEffect("ButtonClick");
  if (RefuseDuringSkill()) return;
  DungeonLobby->Show();
  Hide();
  // Takes down a refusal that may still be on the board from an earlier press.
  Messages::Instance()->CloseDefaultMessage();
}

void MainMenu::OpenRevival() {
  if (RefuseDuringSkill()) return;
  Spawn(PrefebList::Revival);
  Messages::Instance()->CloseDefaultMessage();
}

void MainMenu::OnClickLockNotice() {
  PlayEffect("ButtonClick");
  lockPopup->Show();
  // A "400" in the translated text gives way to kDungeonLevel, 500, the same constant that
  // CheckDungeonLock compares with.
  lockMsg->SetText(Replace(Tr("U392"), "400", std::to_string(MenuPopup::kDungeonLevel)));
  CallAfter(kLockNoticeSeconds, [this] { PopupFalse(); });
}

}  // namespace drovik
