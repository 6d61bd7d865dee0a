#pragma once

#include "platform/engine/component.h"
#include "platform/widgets/image.h"

namespace drovik {

class Animator;
class AudioSource;
class Dungeon_CoinPool;

// The enemy's side of a match. It collects twice its rate five times a second, unless it is frozen.
class Dungeon_Enemy final : public Component {
 public:
  Wire<Dungeon_CoinPool> _coinPool;
  Wire<Object> coinGeneratePos;
  Wire<Animator> anim_enemy;
  Ref<Animator> anim_sub;
  Wire<Animator> anim_boost;  // its object is shown during the hurry-up
  Wire<Animator> anim_iceSkill;
  Wire<AudioSource> _as;
  Wire<Image> picture;
  Sprite sprite_normal;
  Sprite sprite_Lose;

  float totalGoldbar() const { return _totalGoldbar; }
  bool frozen() const { return bIceSkill; }

  // Clears whatever the last match left: its total, its picture, a freeze.
  void GameSetting();
  void GameStart(float gpc);
  void Freezing(float seconds);
  // Doubles the rate.
  void HurryUp();
  // `win` is the enemy's own outcome.
  void GameOver(bool win);
  void Pause();
  void UnPause();

 private:
  void OnEnable() override;
  void OnLateFrame() override;
  void UnFreezed();
  void Collect();
  void SetMoving(bool moving);
  void SetSpeed(float speed);

  float _goldbarPerClick = 0;
  float _totalGoldbar = 0;
  float time = 0;  // since the last collection
  TaskHandle thaw_;
  bool bPlayingGame = false;
  bool bIceSkill = false;
};

}  // namespace drovik
