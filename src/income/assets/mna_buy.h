#pragma once

#include "income/assets/asset_shop.h"

namespace drovik {

// The shop of the companies ("mna", for mergers and acquisitions).
class MnaBuy final : public AssetShop {
 public:
  explicit MnaBuy(Portfolio& mnas) : AssetShop(mnas) {}

  // Counted from 1.
  void MBuy(int number);

 private:
  void ShowOwned(int index) override;
};

}  // namespace drovik
