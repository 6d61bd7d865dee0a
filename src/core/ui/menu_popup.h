#pragma once

#include <array>
#include <string>

#include "core/ui/main_menu_entry.h"
#include "platform/engine/component.h"

namespace drovik {

class PanelSelector;
class Text;

// The category popup: one panel at a time, under a title and a line that names the antiques'
// bonuses. It also looks after the shop popup and the lock on the dungeon's entry.
class MenuPopup final : public Component {
 public:
  static constexpr Vec2 fullRectSize{600, 950};
  static constexpr Vec2 halfRectSize{600, 440};
  // The level at which the dungeon opens.
  static constexpr int kDungeonLevel = 500;

  Wire<Text> subjectTxt;
  Wire<Text> buffTxt;
  // By eMainMenu value.
  std::array<Wire<Object>, 14> panels;
  // The tabs that the buildings' panel and the remodelling panel share.
  Wire<PanelSelector> realEstatePanelSelector;
  Wire<Object> shopPopup;
  Wire<Object> obj_richTowerLock;

  void CategoryOpen(eMainMenu label);
  // Sets the size, the title and the bonus line.
  void SetCategory(eMainMenu label);
  void SetCategory(std::string title);
  void OnClickPopupfalse();

  void ShopOpen() { shopPopup->Show(); }
  void ShopClose() { shopPopup->Hide(); }
  bool IsShopPopUpOpened() const { return shopPopup->IsShown(); }

  void CheckDungeonLock();

 private:
  void OnStart() override;
  void HidePanels();
};

}  // namespace drovik
