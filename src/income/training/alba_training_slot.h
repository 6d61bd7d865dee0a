#pragma once

#include "core/state/save.h"
#include "core/ui/held_press.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace drovik {

class Button;
class Image;
class Text;

// One worker's training. Its gauge earns sweat drops, which buy two kinds of level: "exp" levels
// make the gauge faster and richer, and "gps" levels add a percentage to gold per second.
class AlbaTrainingSlot final : public Component {
 public:
  static constexpr int LOCK_LV = Save::kTrainingLevel;
  static constexpr int EXP_UP_LIMIT = 69;

  explicit AlbaTrainingSlot(int alba) : _myType(alba) {}

  Wire<Text> txt_albaName, txt_totalExpAmount, txt_time, txt_getExpAmount;
  Wire<Button> btn_getExpBtn;
  Wire<Image> img_getExpBtnEffect;
  Wire<Image> img_gageBar;
  Wire<Text> txt_gageBarMsg, txt_gageBarTime;
  Wire<Image> img_autoMark;
  Wire<Button> btn_autoBtn;
  Color autoTrueColor;
  Wire<Text> txt_expLv, txt_expLvCost, txt_gpsLv, txt_gpsLvCost;
  Wire<Button> btn_expUp, btn_gpsUp;
  Wire<Image> img_gpsUpBg;
  Wire<Object> obj_lock;
  Wire<Text> txt_lockText;

  void OnGetExpBtnClick();
  // Training is always automatic, so this only clicks.
  void OnAutoBtnClick() const;
  // A level button buys at the next frame, and then ten times a second while it is held.
  void ExpUpButtonDown() { exp_up_.Down(); }
  void ExpUpButtonUp() { exp_up_.Up(); }
  void ExpUpClick() { ClickOnce(exp_up_); }
  void GpsUpButtonDown() { gps_up_.Down(); }
  void GpsUpButtonUp() { gps_up_.Up(); }
  void GpsUpClick() { ClickOnce(gps_up_); }

  // Starts the gauge, unless it is running.
  void GetExp();
  void AutoOn() { GetExp(); }
  void UpgradeExp();
  void UpgradeGps();
  bool IsClickable() const;
  // Covers or uncovers the slot by its worker's level.
  void Unlock();

  // What it shows: alba_training_slot_view.cpp.
  void Init();
  void UpdateTexts();
  void UpdateGage();
  void UpdateExpText();
  void UpdateGetExpBtn();
  void UpdateExpUpBtnAndText();
  void UpdateGpsUpBtnAndText();
  void UpdateAutoTimeText();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  void ClickOnce(HeldPress& button);
  bool IsOpen() const;
  bool IsStartable() const;
  bool CanPay(double price) const;
  bool BuyLevel(int& level, double price, const char* event);
  void ResetGage();

  int _myType;  // the worker's index
  HeldPress exp_up_, gps_up_;
  float _checkPressTime = 0;
};

}  // namespace drovik
