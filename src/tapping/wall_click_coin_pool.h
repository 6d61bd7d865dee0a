#pragma once

#include "core/ui/object_ring.h"
#include "platform/engine/component.h"

namespace drovik {

class Animator;
class Click;

// A ring of tap coins, made once and reused in turn, so that tapping makes no new objects.
class WallClickCoinPool final : public Component {
 public:
  static constexpr int MAX_COIN = 150;

  // Builds one coin, with its ClickCoin.
  Template m_ClickCoinPrefab;
  Wire<Object> m_DestPos;
  Wire<Click> m_Click;
  Wire<Animator> m_GoldIconAnimator;

  // Sends the next coin off from a point of the canvas, even if it is still in flight.
  void PullClickCoin(Vec2 position);

 private:
  void OnStart() override;

  ObjectRing m_ClickCoinPool;
};

}  // namespace drovik
