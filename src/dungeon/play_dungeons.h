#pragma once

#include <array>

#include "dungeon/tower.h"
#include "platform/engine/component.h"

namespace drovik {

class PlayDungeon;

// The window that holds the matches of all floors. It owns the pause, and hands the back key and
// the restart buttons to the current match.
class PlayDungeons final : public Component {
 public:
  static constexpr const char* kTag = "Dungeon";

  std::array<Wire<PlayDungeon>, tower::kFloors> _playDungeons;
  Wire<Object> _pausePopup;

  void SetCurrentDungeon(int index) { _currentPlayDungeonIndex = index; }
  // Pauses a running match and leaves one that is over. The count-down and the pause ignore it.
  void DungeonPressBackButton();
  // The pause stops all game time, the main game's too.
  void DungeonPause();
  void DungeonUnPause();

  // From the pause: leaves with no outcome, but with the cool-down.
  void OnClickBack();
  void OnClickPlay();
  void OnClickRestartAd();
  void OnClickRestartMana();

 private:
  void OnEnable() override { _pausePopup->Hide(); }
  PlayDungeon& current() const { return *_playDungeons[_currentPlayDungeonIndex]; }

  int _currentPlayDungeonIndex = 0;
};

}  // namespace drovik
