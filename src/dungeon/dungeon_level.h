#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace drovik {

class Dungeon_Lobby;
class PlayDungeon;
class Text;

enum class DUNGEON_LEVEL_STATE : std::uint8_t { Lock, Open, Clear };

// One floor of the lobby's tower, whose button starts that floor's match.
class Dungeon_Level final : public Component {
 public:
  explicit Dungeon_Level(int index) : _LevelIndex(index) {}

  const int _LevelIndex;  // NOLINT(bugprone-reserved-identifier)
  Wire<PlayDungeon> _playDungeon;
  // Each covers the floor's button.
  Wire<Object> Level_Lock;
  Wire<Object> Level_Clear;
  Wire<Text> txt_topbar_level;

  void SetInfo(Dungeon_Lobby& dungeonLobby);
  void SetState(DUNGEON_LEVEL_STATE state);
  void OnClickPlayGame();

 private:
  void OnEnable() override;

  Ref<Dungeon_Lobby> _dungeonLobby;
};

}  // namespace drovik
