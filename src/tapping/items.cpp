/*
 * Runs the timed boosts as coroutines and hands out rewards. A boost marks itself in running_,
 * from which the tap and income factors are worked out, and shows the icon of its kind, by which
 * IsRunning tells that the kind is taken. Link rewards are claimed under a key in the plain store
 * before they pay, so a second press does nothing.
 */
#include "tapping/items.h"

#include <algorithm>

#include "core/config.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "core/state/save.h"
#include "core/time/timer_manager.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "tapping/click.h"

namespace drovik {
namespace {

constexpr const char* kRatedKey = "rating";
constexpr const char* kFriendKey = "friendSoge";
constexpr const char* kLikedKey = "likeFacebook";
constexpr const char* kOtherGameKey = "linkKestrune";

bool WasClaimed(const char* key) {
  return PlainStore().GetInt(key) == 1;
}

// False when the reward has been paid before.
bool Claim(const char* key, Object& cover) {
  if (WasClaimed(key)) return false;
  PlainStore().SetInt(key, 1);
  cover.Show();
  return true;
}

// Writes the gold along with the claim, so that no commit holds the one without the other.
void PayShareOfGold(float share) {
  Click& click = *Game().click;
  // A share of what is held now: with 200 gold, a share of 1 adds 200 and a share of 0.5 adds 100.
  click.AddGold(click.totalGold * share);
  click.SaveWallet();
}

}  // namespace

void Items::OnCreate() {
  // More than looks: IsRunning reads these icons, so one left on would block its kind of boost.
  iconGpc->Hide();
  iconGps->Hide();
  rateClose->SetShown(WasClaimed(kRatedKey));
  friendClose->SetShown(WasClaimed(kFriendKey));
  likeFacebookClose->SetShown(WasClaimed(kLikedKey));
  linkKestruneClose->SetShown(WasClaimed(kOtherGameKey));
}

// Both boosts of a kind share one icon, which is why they can't be told apart by it.
Object& Items::Icon(eItemBtnType type) const {
  return type == eItemBtnType::Click ? *iconGpc : *iconGps;
}

// The first running boost of the kind decides, and factors aren't multiplied together. With none
// running the result is 1, so callers can always multiply by it.
float Items::Factor(eItemBtnType type) const {
  for (int boost = 0; boost < kBoostCount; ++boost) {
    if (running_[boost] && BoostType(boost) == type) return BoostFactor(boost);
  }
  return 1;
}

float Items::GetGoldPerClick() const {
  return Factor(eItemBtnType::Click);
}

float Items::GetIncomeFactor() const {
  return Factor(eItemBtnType::Sec);
}

Routine Items::RunBoost(int boost) {
  const eItemBtnType type = BoostType(boost);
  Text& countdown = type == eItemBtnType::Click ? *txt_GPC : *txt_GPS;
  // Fixed at the start, so a later change of the skill level affects the next boost only.
  const float length = BoostSeconds(GameSave()._skillLv[boost]);
  // The flag drives the factor and the icon drives IsRunning, so the two are switched together
  // here and at the end.
  running_[boost] = true;
  Icon(type).Show();
  // The text is written before the time is added, so a length of 30 opens with 30.0, and the loop
  // ends before a negative number could appear.
  for (float elapsed = 0;;) {
    countdown.SetText(Fixed(length - elapsed, 1));
    elapsed += Time().delta();
    if (elapsed >= length) break;
    co_await NextFrame();
  }
  running_[boost] = false;
  Icon(type).Hide();
}

void Items::Rate() {
  if (!Claim(kRatedKey, *rateClose)) return;
  // Paid and saved before the link is followed, as that may take the player out of the game.
  PayShareOfGold(1);
  FollowLink(settings::kStorePage);
}

void Items::FriendSoge() {
  if (Claim(kFriendKey, *friendClose)) PayShareOfGold(0.5f);
}

void Items::OnClickLikeFacebook() {
  if (!Claim(kLikedKey, *likeFacebookClose)) return;
  Game().click->AddCashsuper(1);
  GoFacebook();
}

void Items::OnClickLinkKestrune() {
  if (!Claim(kOtherGameKey, *linkKestruneClose)) return;
  Game().click->AddCashsuper(1);
  GoGameKestrune();
}

void Items::GoFacebook() {
  FollowLink(settings::kSocialPage);
}

void Items::GoGameKestrune() {
  FollowLink(settings::kPromotedGame);
}

void Items::StartAdCoolTimer(std::string_view timerCode) {
  TimerManager::SetTimer(timerCode, Config::AD_COOLTIME_SECONDS);
}

void Items::chkAdTimer(std::string_view timerCode) {
  const std::string_view codes[] = {TimerCode::AD_1, TimerCode::AD_2, TimerCode::AD_3,
                                    TimerCode::AD_4};
  // An unknown code counts as the first.
  const auto index = static_cast<std::size_t>(std::ranges::find(codes, timerCode) - codes);
  // A failed search gives 4, which the remainder turns into 0, the first button.
  const Ref<Button>& button = adTimerBtn[index % adTimerBtn.size()];
  // Slots may be empty, since not each scene has these buttons.
  if (!button || !button->IsShown()) return;

  const double left = TimerManager::GetTimeSpan(timerCode);
  button->SetInteractable(left <= 0);
  if (left <= 0) return;
  const int seconds = Truncate(left);
  // 125.9 seconds are cut to 125 and shown as 02 minutes and 05 seconds.
  button->label->SetText(Padded(seconds / 60 % 60, 2) + "분 " + Padded(seconds % 60, 2) + "초");
}

// Only pays: it neither checks nor starts a timer.
void Items::GetAdReward() {
  Game().click->AddCash(1);
}

}  // namespace drovik
