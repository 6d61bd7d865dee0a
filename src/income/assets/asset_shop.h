#pragma once

#include <string>
#include <vector>

#include "income/assets/portfolio.h"
#include "platform/engine/component.h"

namespace drovik {

class Image;
class Text;

// What the four asset shops share: buying, and a summary and row tints that follow once a second.
// Each shop adds what else comes with a purchase.
class AssetShop : public Component {
 public:
  Wire<Text> totalTxt;
  std::vector<Wire<Image>> rowImgs;

  Portfolio& portfolio() const { return portfolio_; }
  // Shows what the freshly loaded run state owns.
  virtual void Restore();

 protected:
  explicit AssetShop(Portfolio& portfolio);

  void OnEnable() override;
  // False when it is already owned or cannot be paid.
  bool Buy(int index);
  // Shows whatever comes with owning it, apart from its place on the street.
  virtual void ShowOwned(int index) = 0;

 private:
  Routine Cor_PriceText();
  Routine Cor_UpdateScreen();
  std::string Summary() const;
  void UpdateTints();

  Portfolio& portfolio_;  // TotalAsset's, which lasts as long as the scene
};

}  // namespace drovik
