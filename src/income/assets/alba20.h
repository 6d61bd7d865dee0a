#pragma once

#include <array>

#include "core/config.h"
#include "income/assets/asset_shop.h"

namespace drovik {

class Artifact;

// The shop of the premium workers: part-time workers whose dream has come true. Each lies under a
// cover ("rock") until its worker reaches level 30, and brings an artifact.
class Alba20 final : public AssetShop {
 public:
  explicit Alba20(Portfolio& alba20s) : AssetShop(alba20s) {}

  Wire<Artifact> artifact;
  std::array<Wire<Object>, Config::ALBA_CNT> alba20Rocks;
  // The alien girl, who stays at Drovik's side for good.
  Wire<Object> ailenGirF;

  void OnClickAlba20Purchase(int alba20Index);

 private:
  void ShowOwned(int index) override;
};

}  // namespace drovik
