/*
 * Draws the top-up popup from the save: marks for the cycle's count, a slider and text for the
 * time left. Both update methods set whether the button can be pressed, so the order of the calls
 * matters.
 */
#include "services/buff2x_popup.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "services/ad_admob.h"

namespace drovik {
namespace {

bool DoubledBuffRuns() {
  return GameSave()._buffSecond > 0 && GameSave()._buffAdCnt == Save::kFullBuffCount;
}

}  // namespace

void Buff2xPopup::OnEnable() {
  UpdateCheckMark();
  UpdateTime();
}

void Buff2xPopup::UpdateCheckMark() {
  const int count = GameSave()._buffAdCnt;
  // With a count of 2, the marks at index 0 and 1 are shown and the rest hidden.
  for (int index = 0; const Wire<Object>& mark : _checkMarkObjects) mark->SetShown(index++ < count);
  _borderImageObject->SetShown(count >= Save::kFullBuffCount);
  _adBtn->SetInteractable(count < Save::kFullBuffCount);
}

void Buff2xPopup::UpdateTime() {
  const int seconds = std::max(GameSave()._buffSecond, 0);
  const std::string time = HoursMinutesAndSeconds(seconds, 2);
  _applyTimeText->SetText(time);
  // The slider is full at an hour: 900 seconds give 0.25.
  _slider->SetValue(static_cast<float>(seconds) / Ad_Admob::kMaxBuffSeconds);
  _adBtn->label->SetText(DoubledBuffRuns() ? time : Tr("WatchAd"));
  _adBtn->SetInteractable(!DoubledBuffRuns());
  // Comes last, so at zero the saved count decides about the button.
  if (seconds == 0) UpdateCheckMark();
}

void Buff2xPopup::OnClickWatchAdBtn() {
  if (!DoubledBuffRuns()) Game().ad_admob->OnClickAds(eADMOB_REWARD_TYPE::TotalBuff);
}

}  // namespace drovik
