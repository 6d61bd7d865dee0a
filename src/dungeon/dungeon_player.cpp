/*
 * Turns touches into gold bars while a match is being played. GameSetting clears the total and the
 * skills, and GameStart then fixes the tap value and the critical figures, so an upgrade has no
 * effect on them until the next start. A tap rolls for a critical hit, adds its worth to the total
 * and sets off the sound, text, coin and animation, while the skills bypass that path.
 */
#include "dungeon/dungeon_player.h"

#include "core/game_manager.h"
#include "dungeon/dungeon_coin_pool.h"
#include "dungeon/dungeon_text_pool.h"
#include "dungeon/goldbars_active.h"
#include "dungeon/play_dungeon.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/input.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

void Ready(const Dungeon_Player::Skill& skill, int level) {
  // GameOver stops the countdowns before they can lift their covers, so a cover left from the last
  // match is taken away here.
  skill.obj_cooldown->Hide();
  skill.effect->Hide();
  skill.obj_lock->SetShown(level < 1);
}

}  // namespace

void Dungeon_Player::GameSetting() {
  const DataDungeon& data = Game().d_Dungeon;
  _totalGoldbar = 0;
  obj_skills->Show();
  Ready(skill1, data._skill1);
  Ready(skill2, data._skill2);
  picture->SetSprite(sprite_normalDrovik);
  _goldbarsActive->SetSkillLevel(data._skill1);
}

void Dungeon_Player::GameStart(float gpc) {
  const DataDungeon& data = Game().d_Dungeon;
  _goldbarPerClick = gpc;
  _criticalProbability = data.GetCriticalRate(0);
  // A bonus of 150 percent makes a critical tap worth 2.5 ordinary ones, and a bonus of 0 makes it
  // worth just one.
  _criticalCoefficient = 1 + static_cast<float>(data.GetCriticalGPC(0)) * 0.01f;
  playing_ = true;
  anim_drovik->SetEnabled(true);
}

void Dungeon_Player::GameOver(bool win) {
  playing_ = false;
  obj_skills->Hide();
  anim_drovik->SetEnabled(false);
  picture->SetSprite(sprite_results[win ? 0 : 1]);
  StopAllRoutines();
}

void Dungeon_Player::OnDisable() {
  if (anim_drovik) anim_drovik->SetEnabled(false);
}

void Dungeon_Player::OnFrame() {
  if (!playing_) return;
  for (const Touch& touch : NewTouches()) {
    // Only the touch with index 0 counts, so further fingers add nothing and a frame yields one
    // tap at most.
    if (touch.index == 0 && touch.Hits("Click")) {
      OnClick(touch.position);
      return;
    }
  }
}

void Dungeon_Player::OnClick(Vec2 pos) {
  // At a rate of 25 about a quarter of the taps are critical. At 0 none is, since no draw lies
  // below 0.
  const bool critical = Random().Range(0.0f, 100.0f) < _criticalProbability;
  const float worth = critical ? _goldbarPerClick * _criticalCoefficient : _goldbarPerClick;
  if (critical) {
    as_criticalClick->Play();
    _textPool->PullCriticalText(pos, Grouped(worth));
  } else {
    as_normalClick->Play();
    _textPool->PullNormalText(pos, Grouped(worth));
  }
  _totalGoldbar += worth;
  _coinPool->PullClickCoin(pos);
  anim_drovik->SetTrigger("Drov");
}

void Dungeon_Player::OnClickSkill1() {
  if (!playing_) return;
  Use(skill1, Game().d_Dungeon.GetSkill1CooldownTime());
  // The burst uses the plain tap value and is never critical: at 10 a tap, an effect of 50 adds
  // 500.
  _totalGoldbar += _goldbarPerClick * static_cast<float>(Game().d_Dungeon.GetSkill1Effect(0));
}

void Dungeon_Player::OnClickSkill2() {
  if (!playing_) return;
  Use(skill2, Game().d_Dungeon.GetSkill2CooldownTime());
  _playDungeon->EnemyFreezing();
}

void Dungeon_Player::Use(Skill& skill, float cooldown_seconds) {
  skill.effect->Show();
  skill.obj_cooldown->Show();
  // An older countdown would write to the same text and lift the new cover too early, so it is
  // stopped first.
  skill.cooldown.Stop();
  skill.cooldown = StartRoutine(CooldownSkill(&skill, cooldown_seconds));
}

Routine Dungeon_Player::CooldownSkill(const Skill* skill, float seconds) {
  // From 30 the text runs down to 1, and the cover is lifted a second later without a 0 being
  // shown.
  for (; seconds > 0; --seconds) {
    skill->txt_cooldownTime->SetText(ToText(seconds));
    co_await Wait(1);
  }
  skill->obj_cooldown->Hide();
}

}  // namespace drovik
