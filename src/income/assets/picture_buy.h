#pragma once

#include "income/assets/asset_shop.h"

namespace drovik {

// The shop of the pictures.
class PictureBuy final : public AssetShop {
 public:
  explicit PictureBuy(Portfolio& pictures) : AssetShop(pictures) {}

  // Counted from 1.
  void PBuy(int number);

 private:
  void ShowOwned(int index) override;
};

}  // namespace drovik
