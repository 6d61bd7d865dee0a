#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/widgets/image.h"

namespace drovik {

class Animator;
class AudioSource;
class Dungeon_CoinPool;
class Dungeon_TextPool;
class GoldbarsActive;
class PlayDungeon;
class Text;

// Drovik's side of a match: taps, some of them critical, and two skills. Skill 1 brings a burst of
// gold bars, and skill 2 freezes the enemy.
class Dungeon_Player final : public Component {
 public:
  struct Skill {
    Wire<Object> effect;  // hides itself when it has played
    // Covers the skill's button: nothing else stops a second use.
    Wire<Object> obj_cooldown;
    Wire<Text> txt_cooldownTime;
    Wire<Object> obj_lock;
    TaskHandle cooldown;
  };

  Wire<PlayDungeon> _playDungeon;
  Wire<Dungeon_CoinPool> _coinPool;
  Wire<Dungeon_TextPool> _textPool;
  Wire<Animator> anim_drovik;
  Wire<Image> picture;
  Sprite sprite_normalDrovik;
  std::array<Sprite, 2> sprite_results;  // after a win, and after a loss
  Wire<Object> obj_skills;
  Skill skill1;
  Skill skill2;
  Wire<AudioSource> as_normalClick;
  Wire<AudioSource> as_criticalClick;
  Wire<GoldbarsActive> _goldbarsActive;

  float totalGoldbar() const { return _totalGoldbar; }
  bool bPlayingGame() const { return playing_; }
  // What a critical tap is worth, in ordinary taps.
  float Coefficient() const { return _criticalCoefficient; }

  void GameSetting();
  void GameStart(float gpc);
  void GameOver(bool win);
  void Pause() { playing_ = false; }
  void UnPause() { playing_ = true; }
  void OnClickSkill1();
  void OnClickSkill2();

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnClick(Vec2 pos);
  void Use(Skill& skill, float cooldown_seconds);
  static Routine CooldownSkill(const Skill* skill, float seconds);

  float _goldbarPerClick = 0;
  float _totalGoldbar = 0;
  float _criticalProbability = 0;  // percent
  float _criticalCoefficient = 1;
  bool playing_ = false;
};

}  // namespace drovik
