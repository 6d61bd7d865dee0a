#include "tapping/click_coin.h"

#include "platform/engine/animator.h"
#include "platform/engine/collider.h"
#include "platform/engine/tween.h"
#include "tapping/click.h"

namespace drovik {

void ClickCoin::SetInfo(Click& click, Animator& goldIconAnimator, Object& destination) {
  m_Click = click;
  m_GoldIconAnimator = goldIconAnimator;
  m_DestPos = destination;
}

void ClickCoin::OnEnable() {
  if (m_DestPos) tween::Move(object(), m_DestPos->WorldPosition(), kFlightSeconds).Shape(Ease::In);
}

// A flight left running would pull against the next one when the ring reuses this coin.
void ClickCoin::OnDisable() {
  tween::Stop(object());
}

void ClickCoin::OnContact(Collider& other) {
  if (!other.HasTag(kIconTag)) return;
  m_Click->UpdateScreen();
  m_GoldIconAnimator->SetTrigger("GetCoin");
  Hide();
}

}  // namespace drovik
