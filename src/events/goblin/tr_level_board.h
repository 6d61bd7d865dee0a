#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Button;
class Image;
class Text;

// The treasure level and its experience, on the goblin's card. The player levels up by hand, and
// some levels bring a rare item.
class TrLevelBoard final : public Component {
 public:
  Wire<Image> bar;
  Wire<Text> levelTxt, expTxt;
  Wire<Button> lvUpBtn;

  void UpdateScreen();
  // How many times the present level's requirement fits into the experience.
  static int GetLvDiff();
  // Whether the present level is one that brings a rare item.
  static bool IsBonus();
  void OnClickLvUp() { LevelUp(); }

 private:
  void OnStart() override { UpdateScreen(); }
  void ChkLevelUp();
  void LevelUp();
};

}  // namespace drovik
