#pragma once

#include <array>
#include <string_view>

#include "platform/engine/component.h"
#include "tapping/boost.h"

namespace drovik {

class Button;
class Text;

// Runs the timed boosts, and pays the four rewards for following a link, each of them once.
class Items final : public Component {
 public:
  // Shown while a tap boost, or an income boost, runs.
  Wire<Object> iconGpc, iconGps;
  Wire<Text> txt_GPC, txt_GPS;
  // Laid over a link reward's button once it has paid.
  Wire<Object> rateClose, friendClose, likeFacebookClose, linkKestruneClose;
  // Buttons for the bonus timers, where a scene has any.
  std::array<Ref<Button>, 4> adTimerBtn;

  // These start the boosts of boost.h, in its order. None is saved: a reload ends it.
  void ClickGold3x() { StartRoutine(RunBoost(0)); }
  void SpeedGold3x() { StartRoutine(RunBoost(1)); }
  void ClickGold_super() { StartRoutine(RunBoost(2)); }
  void SpeedGold_super() { StartRoutine(RunBoost(3)); }
  bool IsRunning(eItemBtnType type) const { return Icon(type).IsSwitchedOn(); }
  // The factors of the running boosts: 1, 10 or 100.
  float GetGoldPerClick() const;
  float GetIncomeFactor() const;

  // Doubles the gold.
  void Rate();
  // Telling a friend adds half as much gold again.
  void FriendSoge();
  // Each of these two gives a golden mana.
  void OnClickLikeFacebook();
  void OnClickLinkKestrune();
  // The maker's social page, and the maker's other game.
  void GoFacebook();
  void GoGameKestrune();

  void StartAdCoolTimer(std::string_view timerCode);
  // Keeps the timer's button disabled, and counting down, until the time is up.
  void chkAdTimer(std::string_view timerCode);
  void GetAdReward();

 private:
  void OnCreate() override;
  Routine RunBoost(int boost);
  Object& Icon(eItemBtnType type) const;
  float Factor(eItemBtnType type) const;

  std::array<bool, kBoostCount> running_{};
};

}  // namespace drovik
