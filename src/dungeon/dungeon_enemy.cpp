/*
 * Collects for the enemy on the frame clock while play is on and no freeze holds. The frame
 * handler adds up time, and once a step has passed it restarts the timer, puts a haul into the
 * total and sends out coins. GameStart sets the rate but leaves the total alone, so GameSetting
 * has to come before it to clear the last match.
 */
#include "dungeon/dungeon_enemy.h"

#include "dungeon/dungeon_coin_pool.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"

namespace drovik {
namespace {

constexpr float kStepSeconds = 0.2f;
constexpr int kCoinsPerStep = 2;
constexpr float kCoinScatter = 50;
constexpr float kHurryFactor = 2;

}  // namespace

void Dungeon_Enemy::OnEnable() {
  SetMoving(false);
  SetSpeed(1);
  anim_boost->Hide();
}

void Dungeon_Enemy::GameSetting() {
  _totalGoldbar = 0;
  time = 0;
  thaw_.Stop();
  bIceSkill = false;
  picture->SetSprite(sprite_normal);
}

void Dungeon_Enemy::GameStart(float gpc) {
  _goldbarPerClick = gpc;
  UnPause();
  SetMoving(true);
  SetSpeed(1);
}

void Dungeon_Enemy::OnLateFrame() {
  if (!bPlayingGame || bIceSkill) return;
  time += Time().delta();
  if (time <= kStepSeconds) return;
  // Time beyond the step is dropped: with frames of 0.15 s the second one reaches 0.3, collects
  // once, and counting starts again from 0.
  time = 0;
  Collect();
}

void Dungeon_Enemy::Collect() {
  const float haul = kCoinsPerStep * _goldbarPerClick;
  _totalGoldbar += haul;
  Log("총 : " + ToText(_totalGoldbar) + ", 1회 : " + ToText(haul) +
      ", 순수 : " + ToText(_goldbarPerClick));
  for (int coin = 0; coin < kCoinsPerStep; ++coin) {
    const Vec2 offset{Random().Range(-kCoinScatter, kCoinScatter),
                      Random().Range(-kCoinScatter, kCoinScatter)};
    _coinPool->PullClickCoin(coinGeneratePos->WorldPosition() + offset);
  }
}

void Dungeon_Enemy::Freezing(float seconds) {
  thaw_ = CallAfter(seconds, [this] { UnFreezed(); });
  bIceSkill = true;
  SetMoving(false);
}

void Dungeon_Enemy::UnFreezed() {
  anim_iceSkill->SetTrigger("Break");
  bIceSkill = false;
  // GameOver does not cancel the thaw, so it can arrive after the match has ended, when the enemy
  // must stay still.
  if (bPlayingGame) SetMoving(true);
}

void Dungeon_Enemy::HurryUp() {
  // This multiplies the present rate, so a second call in one match would make it four times the
  // starting one.
  _goldbarPerClick *= kHurryFactor;
  SetSpeed(kHurryFactor);
  anim_boost->Show();
}

void Dungeon_Enemy::GameOver(bool win) {
  Pause();
  SetMoving(false);
  anim_boost->Hide();
  if (!win) picture->SetSprite(sprite_Lose);
}

void Dungeon_Enemy::Pause() {
  bPlayingGame = false;
  _as->Stop();
}

void Dungeon_Enemy::UnPause() {
  bPlayingGame = true;
  _as->Play();
}

void Dungeon_Enemy::SetMoving(bool moving) {
  anim_enemy->SetEnabled(moving);
  if (anim_sub) anim_sub->SetEnabled(moving);
  anim_boost->SetEnabled(moving);
}

void Dungeon_Enemy::SetSpeed(float speed) {
  anim_enemy->speed = speed;
  if (anim_sub) anim_sub->speed = speed;
}

}  // namespace drovik
