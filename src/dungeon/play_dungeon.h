#pragma once

#include <string>

#include "dungeon/dungeon_texts.h"
#include "platform/engine/component.h"

namespace drovik {

class Animator;
class AudioSource;
class Dungeon_Enemy;
class Dungeon_Lobby;
class Dungeon_Player;
class Dungeon_ResultPopup;
class PlayDungeons;

// One floor's match. After a count-down the player taps for gold bars while the enemy collects them
// by itself; whoever holds more when the clock runs out wins, and a tie goes to the enemy.
class PlayDungeon final : public Component {
 public:
  Wire<Dungeon_Lobby> _dungeonLobby;
  Wire<PlayDungeons> _playDungens;
  Wire<Dungeon_ResultPopup> _dungeonResultPopup;
  Wire<Dungeon_Player> _player;
  Wire<Dungeon_Enemy> _enemy;
  DungeonWallet wallet;
  Wire<Text> txt_stage;
  Wire<Text> txt_myTotalGoldbar;
  Wire<Text> txt_enemyTotalGoldbar;
  Wire<Text> txt_timer;
  Wire<Text> txt_goldbarPerClick;
  Wire<Object> obj_getOutButton;
  Wire<Object> obj_touchArea;
  // Begins in the count-down, which the trigger "Start" replays, and then calls GameStart.
  Wire<Animator> anim_counting;
  Wire<Animator> anim_timer;
  Wire<AudioSource> as_BG;
  Wire<AudioSource> as_timer;
  int MAXPLAYTIME = 60;
  // During the count-down and while paused.
  bool bPause = false;

  // The rates are gold bars per tap and per half step of the enemy; `level` is the floor's index.
  void GameSetting(float myGPC, float enemyGPC, int level);
  void SetText(const std::string& stage, const std::string& floor);
  void GameStart();
  void EnemyFreezing();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  void OnClickGetOut();
  // After the end: closes the result, or else leaves.
  void PressBackButton();

  // Each replays the floor at the same rates, whatever the cool-down.
  void RestartAd();
  void RestartMana() { RestartGame(); }
  void RestartGame() { GameSetting(mG, eG, _level); }

 private:
  Routine GamePlay();
  Routine SetText();
  void ShowTotals();
  void HurryUp();
  void GameOver();
  void Win();
  void Lose();
  void SetUI(bool on);
  void SetPaused(bool paused);

  int _level = 0;
  float mG = 0;
  float eG = 0;
};

}  // namespace drovik
