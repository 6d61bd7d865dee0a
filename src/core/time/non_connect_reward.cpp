#include "core/time/non_connect_reward.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/analytics_integration.h"
#include "core/currency_converter.h"
#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "core/time/stored_date.h"
#include "core/ui/active_false.h"
#include "platform/engine/numbers.h"
#include "platform/ports/device.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"
#include "services/start_popups.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr float GPC_REWARD_RATIO = 0.02f;
constexpr float GPS_REWARD_RATIO = 0.03f;
constexpr float REWARD_RATIO = 0.6666667f;
constexpr float DAY_SECONDS = 86'400;
// Counted when there is no readable last visit.
constexpr double kFirstVisitSeconds = 60;

void StampVisit() {
  Save::SaveLastConnectTime();
  PlainStore().Flush();
}

void Report(std::string_view oddity, double seconds) {
  AnalyticsIntegration::Instance()->SendCustomEvent("NonConnectTime", oddity, seconds);
}

// A clock that was set back counts like one that ran on.
double MeasureTimeAway() {
  const auto last_visit = ParseStoredDate(PlainStore().GetString("lastConnectTime"));
  const double seconds = last_visit ? Host().device.Now() - *last_visit : kFirstVisitSeconds;
  if (std::abs(seconds) > DAY_SECONDS) return DAY_SECONDS;
  if (seconds < 0) Report("NonConnectTime is a little than 0", seconds);
  return std::abs(seconds);
}

std::string RewardText(float reward) {
  return Replace(Tr("P55"), "#", GoldText(reward));
}

}  // namespace

void NonConnectReward::OnStart() {
  ChkNonConnectReward();
  noticePopup->OpenNoticePopup();
}

void NonConnectReward::ChkNonConnectReward() {
  // A reload takes no time between two frames, and the time played before it is no time away.
  const bool just_launched = std::exchange(Config::Live().IsJustStartUp, false);
  nonConnectTime = just_launched ? MeasureTimeAway() : 0;
  if (just_launched && nonConnectTime == 0) Report("NonConnectTime is 0", 0);
  // A reload has no reward to offer, and a crash after it must count only the time since.
  if (!just_launched || nonConnectTime == 0) StampVisit();
  rewardSet->SetShown(just_launched && nonConnectTime > 0);
  timeAwayTxt->SetText(HoursMinutesAndSeconds(Truncate(nonConnectTime)));
  Game().cooltimeMgr->SetNonConnectTime(nonConnectTime);

  if (const float pet_bonus = GameSave().GetConnectBuffByPet(); pet_bonus > 0) {
    buffPet->Show();
    buffPetTxt->SetText("+" + Percent(pet_bonus, 0));
  }
}

float NonConnectReward::BaseReward() const {
  const float per_second =
      GameSave().GetGoldPerSec() * GPS_REWARD_RATIO + Game().click->goldperClick * GPC_REWARD_RATIO;
  const float earned =
      std::min(per_second * DAY_SECONDS, static_cast<float>(nonConnectTime * per_second));
  return (1 + std::abs(earned) * REWARD_RATIO) * (1 + GameSave().GetConnectBuffByPet());
}

void NonConnectReward::OnClickConnectReward() {
  const float reward = BaseReward() * Game().d_Antique.AntiqueValue(eAntique::Computer);
  Pay(reward, RewardText(reward));
}

void NonConnectReward::OnClickConnectRewardx2() {
  const float reward = BaseReward();
  Pay(reward * 3, RewardText(reward) + "\n<color=yellow><size=25>x 3\n=" + GoldText(reward * 3) +
                      "</size></color>");
}

void NonConnectReward::Pay(float reward, std::string message) {
  DisappearMsg();
  rewardSet->Hide();
  messageBoardTxt->SetText(std::move(message));
  messageBoard->Show();
  messageBoard->ResetCurrentTimer();

  // The gold goes into the same commit as the stamp that uses up the time away.
  Game().click->AddGold(reward);
  Game().click->SaveWallet();
  StampVisit();
}

}  // namespace drovik
