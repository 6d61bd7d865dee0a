#pragma once

#include "events/inventory/inventory_buy_item.h"

namespace drovik {

// The inventory's pet tab, with the switch that hides the worn pet.
class InventoryPet final : public InventoryBuyItem {
 public:
  InventoryPet();

  Wire<Text> _txtBtnPetOnOff;
  Wire<Image> _imgPet;

  // Describes the worn pet or, with none, the first one for sale.
  void PreviewWornPet();
  // Picking a pet also switches pets on.
  void OnClickPet(int i);
  void OnClickPetOnOffBtn();

 private:
  std::string Effect(int i) const override;
  void ShowPicture(int i) override;
  void Choose(int i) override;
  void OnPurchased() override;
  // A new pet is shown, so pets are switched on.
  void ShowPurchased(int i) override { OnClickPet(i); }

  void SetPetOnOffBtn();
  void SetPetImg();
};

}  // namespace drovik
