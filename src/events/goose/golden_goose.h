#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Animator;
class Text;

// The goose's ten-minute countdown, which goes on while the player is away, and the golden mana
// that her egg pays. The next countdown begins only when the egg has been taken.
class GoldenGoose final : public Component {
 public:
  static constexpr float TEN_MINUTE = 600;

  // All but the seated goose begin hidden.
  Wire<Text> timerTxt;
  Wire<Object> goose, sitGoose;
  Wire<Object> mana;  // the egg
  Wire<Animator> eggAnimator;

  // Takes the egg; its animation then pays.
  void ClickTarget();
  void AnimEventAddSuper();
  // True makes her get up; false seats her.
  void GooseChange(bool isOn);

 private:
  void OnStart() override;
  Routine Cor_Timer(float timer);

  float time = 0;  // seconds left
  TaskHandle cor_timer;
  bool egg_owed_ = false;  // taken, but not yet paid
};

}  // namespace drovik
