/*
 * Adapts InventoryBuyItem to rooms: clicks go to OnClickIcon, and the overrides supply the text,
 * the picture and what choosing a room does.
 */
#pragma once

#include "events/inventory/inventory_buy_item.h"

namespace drovik {

// The inventory's room tab.
class TabBG final : public InventoryBuyItem {
 public:
  TabBG() : InventoryBuyItem({eITEM_TYPE::BG, 6, 17, "bg", "Inventory_BG"}) {}

  Wire<Image> _bgImage;

  void OnClickBg(int i) { OnClickIcon(i); }

 private:
  std::string Effect(int i) const override;
  void ShowPicture(int i) override { _bgImage->SetSprite(_iconSprites[i]); }
  void Choose(int i) override;
};

}  // namespace drovik
