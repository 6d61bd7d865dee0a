/*
 * Adapts InventoryBuyItem to outfits, which are previewed through an Otjang instead of by swapping
 * a sprite.
 */
#pragma once

#include "events/inventory/inventory_buy_item.h"

namespace drovik {

class Otjang;

// The inventory's outfit tab.
class TabOtjang final : public InventoryBuyItem {
 public:
  TabOtjang() : InventoryBuyItem({eITEM_TYPE::CLOTH, 5, 10, "cloth", "Inventory_Cloth"}) {}

  Wire<Otjang> _preview;

 private:
  std::string Effect(int i) const override;
  void ShowPicture(int i) override;
  void Choose(int i) override;
};

}  // namespace drovik
