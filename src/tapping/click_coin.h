#pragma once

#include "platform/engine/component.h"

namespace drovik {

class Animator;
class Click;

// A coin that flies from the tap to the gold icon, and refreshes the money texts as it lands.
class ClickCoin final : public Component {
 public:
  static constexpr const char* kIconTag = "CoinIcon";
  static constexpr float kFlightSeconds = 1;

  void SetInfo(Click& click, Animator& goldIconAnimator, Object& destination);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnContact(Collider& other) override;

  Ref<Click> m_Click;
  Ref<Animator> m_GoldIconAnimator;
  Ref<Object> m_DestPos;
};

}  // namespace drovik
