#pragma once

#include "events/inventory/inventory_buy_item.h"

namespace drovik {

class Otjang;

// The inventory's outfit tab.
class TabOtjang final : public InventoryBuyItem {
 public:
  TabOtjang() : InventoryBuyItem({5, 10, "cloth", "Inventory_Cloth"}) {}

  Wire<Otjang> _preview;

 private:
  std::span<int> Counts() const override;
  std::string Effect(int i) const override;
  void ShowPicture(int i) override;
  void Choose(int i) override;
};

}  // namespace drovik
