#include "dungeon/dungeon_coin_pool.h"

#include <cmath>
#include <numbers>

#include "platform/engine/animator.h"
#include "platform/engine/collider.h"
#include "platform/engine/services.h"
#include "platform/engine/tween.h"

namespace drovik {
namespace {

constexpr float kFlightSeconds = 1.2f;
constexpr float kMostTilt = 50;
constexpr float kMostTurn = 180;

// How much of its length a flat thing keeps when it is tilted out of the screen by chance.
float RandomForeshortening() {
  return std::cos(Random().Range(-kMostTilt, kMostTilt) * std::numbers::pi_v<float> / 180);
}

}  // namespace

void Dungeon_Coin::SetInfo(Ref<Animator> animator, Ref<Object> destination) {
  m_GoldIconAnimator = std::move(animator);
  m_DestPos = std::move(destination);
}

void Dungeon_Coin::OnEnable() {
  if (m_DestPos) tween::Move(object(), m_DestPos->WorldPosition(), kFlightSeconds);
}

void Dungeon_Coin::OnDisable() {
  tween::Stop(object());
}

void Dungeon_Coin::OnContact(Collider& other) {
  if (!other.HasTag(kIconTag)) return;
  m_GoldIconAnimator->SetTrigger("GetCoin");
  Hide();
}

void Dungeon_CoinPool::OnStart() {
  m_ClickCoinPool.Fill(object(), "Coin", MAX_COIN, [this](Object& coin) {
    m_ClickCoinPrefab(coin);
    coin.Add<Dungeon_Coin>().SetInfo(m_GoldIconAnimator, m_DestPos);
    if (!bRotate) return;
    coin.scale = {RandomForeshortening(), RandomForeshortening()};
    coin.rotation = Random().Range(-kMostTurn, kMostTurn);
  });
}

void Dungeon_CoinPool::PullClickCoin(Vec2 pos) {
  Object& coin = m_ClickCoinPool.Next();
  coin.SetWorldPosition(pos);
  coin.Hide();  // so that one still in flight starts afresh
  coin.Show();
}

}  // namespace drovik
