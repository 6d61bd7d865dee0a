#include "core/ui/menu_controller.h"

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/ui/main_menu.h"
#include "core/ui/menu_popup.h"
#include "core/ui/messages.h"
#include "core/ui/object_manager.h"
#include "core/ui/prefeb_list.h"
#include "platform/engine/services.h"
#include "remodel/clicker_game.h"

namespace drovik {

void MenuController::OnFrame() {
  // Closing a revival's animation would leave the game wiped, unreloaded and never saving again.
  if (BackPressed() && !Game().bReset) OnTouchBackButton();
}

void MenuController::OnTouchBackButton() {
  MainMenu& menu = *Game().mainMenu;
  MenuPopup& popup = *menu.menuPopup;

  if (menu.IsOpened()) {
    menu.ActiveMainMenu();
    // The dungeon's lobby covers the bar, so the press would seem to have done nothing.
    return Messages::Instance()->ShowDefaultMessage(Tr("Shell_BackAgain"), 1);
  }
  if (popup.IsShopPopUpOpened()) return popup.ShopClose();
  if (Messages::Instance()->CloseActiveWin()) return;
  if (Game().remodeling->IsShown()) return Game().remodeling->Hide();
  if (popup.IsShown()) return popup.OnClickPopupfalse();
  for (const Ref<Object>& plain : plainPopups) {
    if (plain->IsShown()) return plain->Hide();
  }
  ConfirmQuit();
}

void MenuController::ConfirmQuit() {
  Game().ObjMgr().ShowMessage(PrefebList::ConfirmQuit);
}

void MenuController::OnQuit() {
  Log("Application Quit !!");
  Save::SaveLastConnectTime();
  Game().SaveEverything();
}

}  // namespace drovik
