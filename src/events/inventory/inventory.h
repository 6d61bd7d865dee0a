#pragma once

#include <array>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace drovik {

class Image;
class InventoryPet;
class ScrollView;
class TabBG;
class TabOtjang;

// The inventory popup and its tabs. Every opening makes a new one.
class Inventory final : public Component {
 public:
  enum eInvenCategory { Dress, Background, Pet, Coupon, Max };

  Color btnColor;  // of a tab that is not open
  std::array<Wire<Image>, Max> tabNavis;
  std::array<Wire<Object>, Max> tabContents;
  std::array<Wire<Object>, Max> newMarks;
  Wire<ScrollView> _scrollRect;
  Wire<InventoryPet> _pet;
  Wire<TabBG> _bg;
  Wire<TabOtjang> _cloth;
  Event<int> tabOpened;

  void OnClickTab(int index);
  void OnClickClose() { object().Destroy(); }

 private:
  void OnStart() override;
  void SetTabNewMark(int i);
};

}  // namespace drovik
