/*
 * Makes the coins once at start, handing each the same shared wires, and restarts the next one in
 * the ring on each call.
 */
#include "tapping/wall_click_coin_pool.h"

#include "tapping/click_coin.h"

namespace drovik {

void WallClickCoinPool::OnStart() {
  m_ClickCoinPool.Fill(object(), "ClickCoin", MAX_COIN, [this](Object& coin) {
    m_ClickCoinPrefab(coin);
    coin.Get<ClickCoin>()->SetInfo(*m_Click, *m_GoldIconAnimator, *m_DestPos);
  });
}

void WallClickCoinPool::PullClickCoin(Vec2 position) {
  Object& coin = m_ClickCoinPool.Next();
  coin.SetWorldPosition(position);
  // Hidden first, so that a coin still showing starts anew.
  coin.Hide();
  coin.Show();
}

}  // namespace drovik
