#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Animator;
class Text;

// A winged can that crosses the sky every few minutes. Catching it offers a minute's income, or
// ten minutes' as a bonus reward. The amounts shown leave out the antique that raises the payment.
class FlyingAd final : public Component {
 public:
  // The flight, which the boolean "Move" starts and which ends by calling AnimatorStop.
  Wire<Animator> _animator;
  Wire<Object> _flyingCanBody;
  Wire<Object> popup;
  Wire<Text> txt_adRewardAmount, txt_baseRewardAmount;
  // The goblin's lucky popup, while there is one: the can does not take off behind it.
  Ref<Object> _bomulPopup;

  void ActiveFlyingCan();
  void AnimatorStop();
  // Catches the can.
  void OnClickButton();
  void OnClickGetButton();
  // Pays the caught can and puts it away.
  void Pay(bool isAd);

 private:
  void OnStart() override;
  Routine ActiveFlyingCanRoutine();
};

}  // namespace drovik
