#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/widgets/image.h"

namespace drovik {

class Text;
class TrLevelBoard;

// The goblin's card in the menu: buying him, switching him on and off, and what he is worth.
class TreasureBuy final : public Component {
 public:
  Wire<Text> buyTxt;  // the title
  // Shown until he is bought, with his price and description.
  Wire<Object> buyTreasure;
  Wire<Text> itemInfo1, nowInfo1;
  // Shown from then on.
  Wire<Object> treasureOpen, OnOffbtn;
  Wire<Text> gPCtxt, cooltimeTxt, durationTxt, dropTxt, rareDropTxt;
  Wire<TrLevelBoard> trBoard;
  Wire<Image> btnImg;
  std::array<Sprite, 2> btnSprs;  // on, off

  void BuyTreasureGoblin();
  void OnClickTreasureBtn();
  void OnClickShowTG() { Switch(true); }
  void OnClickHideTG() { Switch(false); }

 private:
  void OnEnable() override;

  Routine UpdateFunc();
  void UpdateScreen();
  void ShowBoard();
  void HideTgMode();
  void ShowOwnedPart();
  void Switch(bool on);
  // Brings the card and the goblin's countdown into line with the stored switch.
  void ApplySwitch();
};

}  // namespace drovik
