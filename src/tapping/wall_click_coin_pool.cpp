#include "tapping/wall_click_coin_pool.h"

#include "platform/engine/store.h"
#include "tapping/click_coin.h"

namespace drovik {

void WallClickCoinPool::OnStart() {
  for (int i = 0; i < MAX_COIN; ++i) {
    m_ClickCoinPool[i] = object().Spawn(Key("ClickCoin", i), [this](Object& coin) {
      m_ClickCoinPrefab(coin);
      coin.Get<ClickCoin>()->SetInfo(*m_Click, *m_GoldIconAnimator, *m_DestPos);
      coin.Hide();
    });
  }
}

void WallClickCoinPool::PullClickCoin(Vec2 position) {
  Object& coin = *m_ClickCoinPool[m_CoinIndex];
  coin.SetWorldPosition(position);
  coin.Hide();
  coin.Show();
  m_CoinIndex = (m_CoinIndex + 1) % MAX_COIN;
}

}  // namespace drovik
