#pragma once

#include <array>
#include <string>

#include "core/config.h"
#include "income/assets/asset_shop.h"

namespace drovik {

// The shop of the buildings, or "lands". Each has three looks, as it is remodelled twice.
class ItemBuy final : public AssetShop {
 public:
  static constexpr int kLooks = 3;

  explicit ItemBuy(Portfolio& lands) : AssetShop(lands) {}

  std::array<Wire<Image>, Config::LAND_CNT> iconImgs, img_wall;
  std::array<Wire<Text>, Config::LAND_CNT> titleTexts;
  // By look, then by building.
  std::array<std::array<std::string, Config::LAND_CNT>, kLooks> iconSprite_step;

  // Counted from 1.
  void LandBuy(int number);
  // Gives every building the look and the title of the present remodelling stage.
  void UpdateRemodeling();
  void Restore() override;

 private:
  void OnEnable() override;
  void ShowOwned(int index) override;
};

}  // namespace drovik
