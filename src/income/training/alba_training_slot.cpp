/*
 * Handles a slot's rounds and purchases. GetExp starts a round by writing its length into the
 * save, where AlbaTraining counts it down and pays it out. The level buttons only set their
 * HeldPress; OnFrame takes the presses and calls the Upgrade methods, and both of these buy
 * through BuyLevel. The worker's drops, levels and times all live in the save under _myType.
 */
#include "income/training/alba_training_slot.h"

#include <cmath>

#include "core/fb_analytics.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "core/state/save.h"
#include "income/training/alba_training.h"
#include "platform/engine/numbers.h"
#include "tapping/click.h"
#include "tapping/gold_per_sec.h"

namespace drovik {
namespace {

constexpr float kRepeatSeconds = 0.1f;
constexpr int kLastReportedLevel = 9;

}  // namespace

void AlbaTrainingSlot::OnEnable() {
  if (!IsOpen()) return;
  ResetGage();
  UpdateTexts();
  AutoOn();
}

void AlbaTrainingSlot::OnFrame() {
  _checkPressTime += Time().delta();
  // The timer goes on growing while nothing is bought, so a press after a pause is served at once.
  // Each attempt, paid or not, sets it back to zero and so spaces the repeats.
  if (_checkPressTime < kRepeatSeconds) return;
  if (gps_up_.Take()) {
    UpgradeGps();
    _checkPressTime = 0;
  }
  if (exp_up_.Take()) {
    UpgradeExp();
    _checkPressTime = 0;
  }
}

// A click follows its press and release, so it must neither buy a second time nor start a hold
// that nothing would end.
void AlbaTrainingSlot::ClickOnce(HeldPress& button) {
  // Filling the timer lets the click buy at the next frame instead of waiting out the rest of the
  // interval.
  if (button.Click()) _checkPressTime = kRepeatSeconds;
}

void AlbaTrainingSlot::OnGetExpBtnClick() {
  PlayEffect("ButtonClick");
  GetExp();
}

void AlbaTrainingSlot::OnAutoBtnClick() const {
  PlayEffect("ButtonClick");
}

void AlbaTrainingSlot::GetExp() {
  float& time_left = GameSave()._albaTrainingGetExpTime[_myType];
  // A running round is left alone, which is what lets OnEnable and AutoOn call this freely without
  // restarting the gauge.
  if (time_left > 0) return;
  time_left = GameSave().GetExpTime(_myType);
  UpdateGetExpBtn();
  Game().albaTraining->MenuMarkOnOff();
}

void AlbaTrainingSlot::UpgradeExp() {
  int& level = GameSave()._albaTrainingLv[_myType];
  if (level < EXP_UP_LIMIT) BuyLevel(level, GameSave().GetPracticeExpUpCost(_myType), "_Lv_");
}

void AlbaTrainingSlot::UpgradeGps() {
  Save& save = GameSave();
  if (!BuyLevel(save._albaTrainingGpsLv[_myType], save.GetPracticeGpsUpCost(_myType), "_GpsLv_")) {
    return;
  }
  Game().albaTraining->UpdateTotalBuffText();
  Game().click->gpsScript->UpdateScreen();
}

// `level` refers into the save, while `price` is a copy worked out for the old level. Both the
// payment and the new level must be in place before UpdateTexts, which reads the next price and
// the remaining drops from the save.
bool AlbaTrainingSlot::BuyLevel(int& level, double price, const char* event) {
  if (!CanPay(price)) return false;
  PlayEffect("Upgrade");
  GameSave()._albaTrainingExp[_myType] -= price;
  level = SaturatingAdd(level, 1);
  UpdateTexts();
  // Worker 0 reaching level 3 sends an event built from the numbers 1 and 3; from level 10 on
  // nothing is sent.
  if (level >= 1 && level <= kLastReportedLevel) {
    FBAnalytics::SendEvent(Key("AlbaTraining_", _myType + 1) + Key(event, level));
  }
  return true;
}

bool AlbaTrainingSlot::CanPay(double price) const {
  // Without the finite test, an infinite total would satisfy an infinite price, and subtracting
  // the two would leave NaN as the balance.
  return std::isfinite(price) && GameSave()._albaTrainingExp[_myType] >= price;
}

bool AlbaTrainingSlot::IsOpen() const {
  return GameSave().albaLevels[_myType] >= LOCK_LV;
}

bool AlbaTrainingSlot::IsStartable() const {
  const Save& save = GameSave();
  return save._albaTrainingGetExpTime[_myType] <= 0 && save._albaTrainingAutoTime[_myType] <= 0;
}

bool AlbaTrainingSlot::IsClickable() const {
  return IsOpen() && (IsStartable() || CanPay(GameSave().GetPracticeGpsUpCost(_myType)));
}

void AlbaTrainingSlot::Unlock() {
  obj_lock->SetShown(!IsOpen());
}

}  // namespace drovik
