/*
 * Grants bonus rewards and saves the result. OnClickAds passes the type to Reward, which either
 * pays it directly or raises finishedAd for the feature that asked, then counts the grant and
 * flushes both stores. Everything happens before OnClickAds returns, so Request has to subscribe
 * first.
 */
#include "services/ad_admob.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/state/save.h"
#include "core/time/cool_time_mgr.h"
#include "core/time/non_connect_reward.h"
#include "core/ui/market.h"
#include "core/ui/messages.h"
#include "core/ui/msgbox.h"
#include "events/flying_can/flying_ad.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/strings.h"
#include "services/buff2x_popup.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr std::string_view kGrantCountKey = "AdCount";
constexpr int kRandomManaCoolSeconds = 1800;
constexpr int kBuffSecondsPerGrant = 600;
constexpr float kMessageSeconds = 1.5f;

}  // namespace

void Ad_Admob::OnStart() {
  if (!PlainStore().Has(kGrantCountKey)) PlainStore().SetInt(kGrantCountKey, 0);
}

void Ad_Admob::OnClickAds(eADMOB_REWARD_TYPE type) {
  if (Reward(type)) {
    // Counts only real grants: a cash request beyond the daily limit leaves the number as it was.
    PlainStore().SetInt(kGrantCountKey, SaturatingAdd(PlainStore().GetInt(kGrantCountKey), 1));
  }
  PlainStore().Flush();
  SecondStore().Flush();
}

// Meant for the types that reach Reward's default branch, as the others do not raise finishedAd.
// The subscription removes itself before granting, so a later request does not pay this one again.
void Ad_Admob::Request(eADMOB_REWARD_TYPE type, const Entity& owner, std::function<void()> grant) {
  finishedAd.Add(owner, [this, &owner, grant = std::move(grant)] {
    finishedAd.Remove(owner);
    grant();
  });
  OnClickAds(type);
}

bool Ad_Admob::Reward(eADMOB_REWARD_TYPE type) {
  using enum eADMOB_REWARD_TYPE;
  // Relies on cash being the first enumerator and AntiqueDraw the last. A type added after
  // AntiqueDraw would be turned away here.
  if (type < cash || type > AntiqueDraw) return false;
  switch (type) {
    case cash:
      return GrantOneMana();
    case x2:
      m_NonConnectReward->OnClickConnectRewardx2();
      break;
    case RandomMana:
      GrantRandomMana();
      break;
    case TotalBuff:
      GrantGoldBuff();
      break;
    case FlyingCan:
      Game().flyingAd->Pay(true);
      break;
    default:
      finishedAd.Raise();
      break;
  }
  return true;
}

bool Ad_Admob::GrantOneMana() {
  const bool granted = GameSave()._mana1Cnt < kMana1PerDay;
  if (granted) {
    ++GameSave()._mana1Cnt;
    Game().click->AddCash(1);
  }
  // Refreshed on a refusal as well, so the market matches the saved count either way.
  market->CheckMana1AdCnt();
  return granted;
}

void Ad_Admob::GrantRandomMana() {
  const int roll = Random().Range(0, 100);
  // A roll of 97 or more gives 5 mana, 90 to 96 gives 4, and anything lower gives 3.
  const int mana = roll >= 97 ? 5 : roll >= 90 ? 4 : 3;
  Game().click->AddCash(mana);
  Game().msgBox->SetResult("", Replace(Tr("P293"), "{  }", std::to_string(mana)));
  Game().msgBox->Show();
  Game().cooltimeMgr->_coolTime = kRandomManaCoolSeconds;
  market->SetTimeText();  // now, or a second press would get in before the next tick
}

void Ad_Admob::GrantGoldBuff() {
  Save& save = GameSave();
  save._buffAdCnt = SaturatingAdd(save._buffAdCnt, 1);
  // Time is added to what is left, up to an hour: 3300 + 600 becomes 3600, not 3900.
  save._buffSecond =
      std::min(SaturatingAdd(save._buffSecond, kBuffSecondsPerGrant), kMaxBuffSeconds);
  _buffPopup->UpdateCheckMark();
  _buffPopup->UpdateTime();
  const bool full = save._buffAdCnt == Save::kFullBuffCount;
  Messages::Instance()->ShowDefaultMessage(Tr(full ? "MsgBuff3x" : "MsgBuff10min"),
                                           kMessageSeconds);
}

}  // namespace drovik
