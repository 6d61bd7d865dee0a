#pragma once

#include <string>

#include "income/purchase_check.h"

namespace drovik {

class Button;
class Text;

// One row of an asset shop. It offers a buy button until the asset is owned, and then a sale button
// with the price paid and the market value. It knows nothing of the rules behind them.
class AssetController final : public PurchaseCheck {
 public:
  Wire<Button> purchaseBtn, saleBtn;
  Wire<Text> oldPriceTxt, newPriceTxt;
  Wire<Text> btnPricTxt;
  Wire<Text> riseTxt;  // how fast the asset appreciates
  // The gold from which the buy button can be pressed.
  float defalutPrice = 0;

  // Shows the view that goes with `isPurchase`.
  void ViewSetting();
  void SetPriceText(std::string oldmsg, std::string nowmsg);
  void SetDefaultText(float salePrice);
  void Purchase();
  void Sale();

 private:
  void OnEnable() override { ViewSetting(); }
  Routine Cor_PurchaseCheck();
};

}  // namespace drovik
