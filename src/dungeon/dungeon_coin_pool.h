#pragma once

#include "core/ui/object_ring.h"
#include "platform/engine/component.h"

namespace drovik {

class Animator;

// A coin that flies off whenever it is shown, and vanishes into the collider tagged "CoinIcon".
class Dungeon_Coin final : public Component {
 public:
  static constexpr const char* kIconTag = "CoinIcon";

  void SetInfo(Ref<Animator> animator, Ref<Object> destination);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnContact(Collider& other) override;

  Ref<Animator> m_GoldIconAnimator;
  Ref<Object> m_DestPos;
};

// The coins that one side of a match sends to its gold icon.
class Dungeon_CoinPool final : public Component {
 public:
  static constexpr int MAX_COIN = 100;

  // Gives a coin its picture and its collider.
  Template m_ClickCoinPrefab;
  // With none, a coin stays where it is placed.
  Ref<Object> m_DestPos;
  Wire<Animator> m_GoldIconAnimator;
  // Each coin lies at an angle of its own.
  bool bRotate = false;

  void PullClickCoin(Vec2 pos);

 private:
  void OnStart() override;
  void OnDisable() override { m_ClickCoinPool.HideAll(); }

  ObjectRing m_ClickCoinPool;
};

}  // namespace drovik
