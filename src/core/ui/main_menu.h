#pragma once

#include "core/ui/main_menu_entry.h"
#include "platform/engine/component.h"

namespace drovik {

class MenuPopup;
class Text;

// The menu bar. It opens whatever its entries, and the side buttons, stand for.
class MainMenu final : public Component {
 public:
  Wire<MenuPopup> menuPopup;
  // The quick skill bar, which comes back together with the menu bar.
  Wire<Object> favoriteMenu;
  // While the sign of a boost or the proxy earner is shown, a skill counts as running.
  Wire<Object> GPCImage;
  Wire<Object> GPSImage;
  Wire<Object> DosaSprite;
  Wire<Object> DungeonLobby;
  Wire<Object> lockPopup;
  Wire<Text> lockMsg;

  // Whether something has been opened in the bar's place: true while the bar is hidden.
  bool IsOpened() const { return !IsShown(); }
  bool IsSkillActive() const;
  void ActiveMainMenu();
  void OnClickMainMenuBtn(eMainMenu menu);
  // Says at which level the dungeon opens.
  void OnClickLockNotice();

 private:
  // True, telling the player why, while a running skill stands in the way.
  bool RefuseDuringSkill() const;
  void OpenDungeon();
  void OpenRevival();
  void PopupFalse() { lockPopup->Hide(); }
};

}  // namespace drovik
