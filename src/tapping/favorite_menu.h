#pragma once

#include <array>

#include "platform/engine/component.h"
#include "tapping/boost.h"

namespace drovik {

class FavoriteMenuButton;
class TweenMove;

// The quick skill bar, which sells the timed boosts. It slides up and down, remembers which, and
// explains itself when it is first opened.
class FavoriteMenu final : public Component {
 public:
  static constexpr Vec2 on{0, -270};
  static constexpr Vec2 off{0, -354};

  std::array<Wire<FavoriteMenuButton>, kBoostCount> buttons;
  Wire<Object> explanPlanPopup;
  Wire<Object> onBtn, offBtn;
  Wire<TweenMove> tween;

  // Buys and starts a boost, unless one of its kind is running.
  void SkillPlay(int index);
  void OnMenu();
  void OffMenu();
  void OnClickOpenExplan();
  void OnClickOffExplan();
  // Frees or locks both buttons of a kind.
  void SetTypeControl(bool ison, eItemBtnType type);
  void InitMenu();

 private:
  void OnStart() override { InitMenu(); }
  void Slide(bool open);
};

}  // namespace drovik
