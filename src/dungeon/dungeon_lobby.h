#pragma once

#include <array>
#include <string>

#include "dungeon/dungeon_texts.h"
#include "dungeon/tower.h"
#include "platform/engine/component.h"

namespace drovik {

class AudioMixer;
class AudioSource;
class Button;
class Dungeon_Level;
class Dungeon_Upgrade;

// The screen from which the dungeon is played: the floors of the present stage, the cool-down that
// follows every match, and the way to the upgrades and the chart. Every showing brings it up to
// date.
class Dungeon_Lobby final : public Component {
 public:
  static constexpr const char* kTag = "DungeonLobby";

  DungeonWallet wallet;
  Wire<Text> txt_Title;
  Wire<Text> txt_goldbarPerClick;
  Wire<Text> txt_bonusGoldPerSec;
  // NOLINTNEXTLINE(bugprone-reserved-identifier)
  std::array<Wire<Dungeon_Level>, tower::kFloors> _DungeonLevels;
  Wire<Object> popup_GPC;
  Wire<Dungeon_Upgrade> _dungeonUpgrade;
  Wire<AudioMixer> _dungeonAM_effect;
  Wire<AudioMixer> _dungeonAM_bg;
  Wire<AudioSource> music;
  // Covers the floors, so that none can be pressed.
  Wire<Object> obj_cooldownTime;
  Wire<Text> txt_timer;
  Wire<Button> btn_resetCooldownTimeMana;
  Wire<Object> obj_stageClear;
  // Shown on the first visit.
  Template comic;

  // The term of the name of the enemy on the floor of that index.
  static std::string EnemyTerm(int floor);

  // What the lobby shows, and so what a match is played with.
  float goldbarPerClick() const { return _goldbarPerClick; }
  // Of the floor that was open when the lobby was last shown: a win does not change it.
  std::string GetEnemyName() const;

  void TotalGPCUpdate();
  void SetText();
  void OnClickGPCPopup(bool active);
  void OnClickUpgrade(bool active);
  void StageClearOnOff(bool on) { obj_stageClear->SetShown(on); }
  void OnClickLobbyClose();
  // The back key brings a hidden menu bar back before it does anything else. Whatever opens from
  // the lobby does that in advance, out of sight, so that the first press reaches it.
  static void ReadyBackKey();
  // True when it closed a popup of its own, and so used up the key.
  bool PressBackButton();

  // A match has just ended, or been left: the cool-down counts from now.
  void StampCooldownTime();
  void CooldownTimeReset();
  void OnClickResetCooldownTimeAd();
  void OnClickResetCooldownTimeMana();

 private:
  void OnEnable() override;
  void OnStart() override;
  void TakeOverSound();
  void SetFloorStates();
  void ShowComicOnFirstVisit();
  double RemainingCooldown() const;
  void ResumeCooldown();
  Routine StartCooldownTime(double count);

  float _goldbarPerClick = 0;
  int open_floor_ = 0;
  int stage_ = 1;
  Ref<Object> open_comic_;
  TaskHandle Cor_startCooldownTime;
  bool stamped_in_this_scene_ = false;
};

}  // namespace drovik
