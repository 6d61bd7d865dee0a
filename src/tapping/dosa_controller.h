#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Button;
class Dosa_Sprite;
class Image;
class Text;

// The proxy earner's button on the main screen. It runs his play period and the cool-down after
// it; only the cool-down survives a restart.
class DosaController final : public Component {
 public:
  Wire<Button> skillBtn;
  Wire<Image> coolTimeGaege;
  Wire<Object> disableImg;
  Wire<Text> coolTimeTxt;
  Wire<Dosa_Sprite> dosaSprite;

  // From the start of a play period to the end of its cool-down.
  bool isPlaying = false;

  void OnClickPlayDosa();
  // Frees the button once he has been hired.
  void PurchaseDosa() { SetUsable(true); }
  // The whole seconds left of the play period or the cool-down.
  int SecondsLeft() const { return seconds_left_; }

 private:
  void OnStart() override;
  Routine Cor_DosaPlay();
  Routine Cor_DosaCooltime(float left);
  // One frame of a period of this length; true once it is over.
  bool Advance(float length);
  void TakeOffTimeAway(float seconds);
  void SetUsable(bool usable);
  void ShowCountdown(bool shown);

  float time = 0;
  int seconds_left_ = 0;
  // The cool-down carried over from the last run, until the time away has come off it.
  TaskHandle resumed_;
};

}  // namespace drovik
