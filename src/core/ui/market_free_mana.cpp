/*
 * Redraws the shop's two free-mana buttons from state kept elsewhere: the saved count for the
 * first and the cool-down manager's seconds for the second.
 */
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "core/ui/market.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "services/ad_admob.h"

namespace drovik {

void Market::CheckMana1AdCnt() {
  const int taken = GameSave()._mana1Cnt;
  // With a limit of ten, a count of 9 leaves the button usable and 10 disables it.
  _adReward1Btn->SetInteractable(taken < Ad_Admob::kMana1PerDay);
  _adReward1Btn->label->SetText(Tr("mana1") + " " + ToText(taken) + "/" +
                                ToText(Ad_Admob::kMana1PerDay));
}

void Market::SetTimeText() {
  const int seconds = Game().cooltimeMgr->_coolTime;
  // Zero and a negative rest both count as ready.
  const bool ready = seconds <= 0;
  for (const Ref<Object>& mark : _markObjs) mark->SetShown(ready);
  _adReward2Btn->image->color = ready ? kYellow : kGrey;
  _adReward2Btn->SetInteractable(ready);
  _adReward2Btn->label->SetText(ready ? Tr("mana35") : MinutesAndSeconds(seconds, 2));
}

}  // namespace drovik
