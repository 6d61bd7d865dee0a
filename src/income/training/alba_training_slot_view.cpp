// The texts, tints and gauge of a training slot.

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "income/shop_texts.h"
#include "income/training/alba_training.h"
#include "income/training/alba_training_slot.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/text/rich_text.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"
#include "tapping/gold_per_sec.h"

namespace drovik {
namespace {

constexpr Color kReady{0, 1, 0, 1};

// Sets the response and the tint together, so that a button cannot look usable while it ignores
// presses.
void SetUsable(Button& button, bool usable) {
  button.SetInteractable(usable);
  button.image->color = usable ? Config::C_BTN_BLUE : Config::C_BTN_BLUE_DISABLE;
}

}  // namespace

// The texts written here depend on the worker alone, so once is enough. Those that follow the
// level and the drops come from Init, and Unlock then sets the cover from the worker's level.
void AlbaTrainingSlot::OnStart() {
  const std::string name = AlbaTerm("Alba", _myType);
  const std::string condition = Replace(Replace(Tr("(con:@Lv#)"), "@", name), "#", ToText(LOCK_LV));
  txt_albaName->SetText(Replace(Tr("@sTraining"), "@", name));
  txt_lockText->SetText(name + " " + Tr("AlbaTraining") + " " + Tr("Locked") + "\n " + condition);
  txt_gageBarMsg->SetText(AlbaTerm("AlbaTrainingMsg", _myType));
  Init();
  Unlock();
}

// Besides its own texts, each slot redraws the shared total buff and the gold per second.
void AlbaTrainingSlot::Init() {
  Game().albaTraining->UpdateTotalBuffText();
  Game().click->gpsScript->UpdateScreen();
  UpdateAutoTimeText();
  UpdateTexts();
}

// Needed after a payout as well as after a purchase: both change the drops, and these decide
// whether either level button can be used.
void AlbaTrainingSlot::UpdateTexts() {
  UpdateExpText();
  UpdateGetExpBtn();
  UpdateExpUpBtnAndText();
  UpdateGpsUpBtnAndText();
}

void AlbaTrainingSlot::ResetGage() {
  img_gageBar->fill = 0;
  // The int argument selects the minutes-and-seconds form, whereas UpdateGage passes a float and
  // gets two decimals.
  txt_gageBarTime->SetText(AlbaTraining::GageTimeText(0));
}

void AlbaTrainingSlot::UpdateGage() {
  // With a whole of 8 s and 2 s left the bar stands at 0.75. If a purchase cuts the whole to 4 s
  // while 6 s are left, 1 - 6/4 gives -0.5, and the clamp holds the bar empty until less than 4 s
  // remain.
  const float whole = GameSave().GetExpTime(_myType);
  const float left = GameSave()._albaTrainingGetExpTime[_myType];
  // A level bought meanwhile shortens the whole, but not the round that is under way.
  img_gageBar->fill = left > 0 ? std::max(0.0f, 1 - left / whole) : 0;
  // An idle slot shows the full length of its next round.
  txt_gageBarTime->SetText(AlbaTraining::GageTimeText(left > 0 ? left : whole));
}

void AlbaTrainingSlot::UpdateExpText() {
  const Save& save = GameSave();
  const std::string seconds = Replace(Tr("#Sec"), "#", Fixed(save.GetExpTime(_myType), 2));
  txt_totalExpAmount->SetText(Tr("SweatDrop") + " : " +
                              Colored(Grouped(save._albaTrainingExp[_myType]), "red"));
  txt_time->SetText(Tr("time") + " : " + Colored(seconds, "blue"));
  txt_getExpAmount->SetText("+ " + Grouped(save.GetAlbaExpAmount(_myType)));
}

void AlbaTrainingSlot::UpdateGetExpBtn() {
  // The button and the gauge message take turns: the message is shown while a round or the auto
  // time is running, and the button lights up only when both have run out.
  const bool ready = IsStartable();
  btn_getExpBtn->SetInteractable(ready);
  btn_getExpBtn->image->color = ready ? kReady : Config::C_DISABLE;
  img_getExpBtnEffect->SetShown(ready);
  txt_gageBarMsg->SetShown(!ready);
}

void AlbaTrainingSlot::UpdateExpUpBtnAndText() {
  const Save& save = GameSave();
  const std::string gain = Grouped(save.GetAlbaExpAmount(_myType));
  // The same limit stops UpgradeExp, so the button and the purchase agree. At level 69 only the
  // present gain is shown, and neither a price nor a next amount is asked for.
  if (save._albaTrainingLv[_myType] >= EXP_UP_LIMIT) {
    SetUsable(*btn_expUp, false);
    txt_expLv->SetText(gain);
    txt_expLvCost->SetText("MAX");
    return;
  }
  const double price = save.GetPracticeExpUpCost(_myType);
  // CanPay is also the test that BuyLevel makes, so the button is enabled by the rule that the
  // purchase will apply.
  SetUsable(*btn_expUp, CanPay(price));
  txt_expLv->SetText(gain + " -> " + Grouped(save.GetAlbaExpNextAmount(_myType)));
  txt_expLvCost->SetText(Grouped(price));
}

void AlbaTrainingSlot::UpdateGpsUpBtnAndText() {
  const Save& save = GameSave();
  // These levels have no upper limit here, so the price alone decides whether the button can be
  // used.
  const double price = save.GetPracticeGpsUpCost(_myType);
  SetUsable(*btn_gpsUp, CanPay(price));
  img_gpsUpBg->color = CanPay(price) ? Config::C_AVAILABLE : Config::C_DISABLE;
  const std::string step = "\n" + Grouped(save.GetAlbaGpsLvAmount(_myType), 1) + "% -> " +
                           Grouped(save.GetAlbaGpsNextAmount(_myType), 1) + "%";
  txt_gpsLv->SetText(Tr("GPSBonusBuff") + Colored(step, "red"));
  txt_gpsLvCost->SetText(Grouped(price));
}

// The button serves as an indicator: it wears its "on" colour and takes no presses, since rounds
// restart by themselves.
void AlbaTrainingSlot::UpdateAutoTimeText() {
  img_autoMark->color = kRed;
  btn_autoBtn->image->color = autoTrueColor;
  btn_autoBtn->SetInteractable(false);
}

}  // namespace drovik
