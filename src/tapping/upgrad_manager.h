#pragma once

#include <string>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace drovik {

class Image;
class Text;

// Drovik's level-up button. Each level costs gold and raises the base gold per tap.
class UpgradManager final : public Component {
 public:
  Wire<Text> itemInfo;  // the price and the gain
  Wire<Text> nowInfo;   // the level
  Wire<Image> buttonImage;
  std::string clickName;  // stands before the gain
  Color standard;
  Color affordable;
  Event<> leveledUp;

  // Sets the wallet's base gold per tap from the level.
  void InitGoldPerClick();
  // What the next level adds to it.
  float GetPlusGoldPerClick() const;
  // One press: buys a level if the gold suffices.
  void PurchasedUpgrad();
  void TextUpdate();

 private:
  void OnEnable() override { TextUpdate(); }
  void OnStart() override { InitGoldPerClick(); }
};

}  // namespace drovik
