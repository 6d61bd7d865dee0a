#include "income/assets/asset_controller.h"

#include "core/config.h"
#include "core/currency_converter.h"
#include "income/shop_texts.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace drovik {

void AssetController::ViewSetting() {
  oldPriceTxt->SetShown(isPurchase);
  newPriceTxt->SetShown(isPurchase);
  saleBtn->SetShown(isPurchase);
  purchaseBtn->SetShown(!isPurchase);
  StopAllRoutines();
  if (!isPurchase) StartRoutine(Cor_PurchaseCheck());
}

void AssetController::SetPriceText(std::string oldmsg, std::string nowmsg) {
  oldPriceTxt->SetText(std::move(oldmsg));
  newPriceTxt->SetText(std::move(nowmsg));
}

void AssetController::SetDefaultText(float salePrice) {
  btnPricTxt->SetText(GoldText(salePrice));
}

void AssetController::Purchase() {
  isPurchase = true;
  ViewSetting();
}

void AssetController::Sale() {
  isPurchase = false;
  ViewSetting();
}

Routine AssetController::Cor_PurchaseCheck() {
  while (true) {
    purchaseBtn->SetInteractable(CanAfford(defalutPrice));
    co_await Wait(Config::WFS_1);
  }
}

}  // namespace drovik
