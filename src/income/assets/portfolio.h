#pragma once

#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace drovik {

struct AssetCategory;
class AssetController;
class Object;

// The player's dealings in one category of asset. An asset is owned once; its market value starts
// at the price paid, rises every second and is paid out when it is sold.
class Portfolio final {
 public:
  struct Asset {
    Wire<AssetController> row;
    Wire<Object> wall;  // where it is seen on the street
    // It means something only while the asset is owned.
    float nowPrice = 0;
  };

  explicit Portfolio(const AssetCategory& category);

  const AssetCategory& category() const { return category_; }
  int size() const { return static_cast<int>(assets_.size()); }
  Asset& operator[](int index) { return assets_[index]; }

  bool Owns(int index) const;
  int CountOwned() const;
  float Price(int index) const;
  // The sums of the market values, and of the prices paid, in whole gold.
  float Worth() const;
  float Paid() const;

  // Takes over what the run state says is owned.
  void Restore();
  // Loads the market values and writes the prices on the buy buttons.
  void Init();
  void SaveValues() const;

  // Each is false, and changes nothing, when it cannot be done.
  bool Buy(int index);
  bool Sell(int index);
  // One second's rise. `pet_buff` is a factor.
  void Appreciate(float pet_buff);

  // Points the menu's dot at the first asset that is not owned.
  void UpdateNotice() const;
  void UpdatePriceText(int index) const;
  // Endless. It must not outlive this.
  Routine Cor_PriceText() const;
  void SetCostBtnText() const;

 private:
  bool Counts(int index) const;
  float PricePaid(int index) const;
  float StoredValue(int index) const;
  float Step(int index) const;

  const AssetCategory& category_;
  std::vector<Asset> assets_;
};

}  // namespace drovik
