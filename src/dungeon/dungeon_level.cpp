/*
 * Shows the state of one floor and, on a press, sets up the match and puts the lobby away. The
 * press takes the tap value from the lobby and then hides it, so SetInfo must have been called
 * first.
 */
#include "dungeon/dungeon_level.h"

#include "core/game_manager.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/play_dungeon.h"
#include "platform/engine/numbers.h"
#include "platform/engine/services.h"
#include "platform/text/number_format.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr int kEnemyRatePerLevel = 834;

}  // namespace

void Dungeon_Level::OnEnable() {
  txt_topbar_level->SetText(ToText(_LevelIndex + 1) + " " + Tr("P121"));
}

void Dungeon_Level::SetInfo(Dungeon_Lobby& dungeonLobby) {
  _dungeonLobby = dungeonLobby;
}

void Dungeon_Level::SetState(DUNGEON_LEVEL_STATE state) {
  Level_Lock->SetShown(state == DUNGEON_LEVEL_STATE::Lock);
  Level_Clear->SetShown(state == DUNGEON_LEVEL_STATE::Clear);
}

void Dungeon_Level::OnClickPlayGame() {
  // The enemy's rate follows the saved level, not this floor's index. The lobby leaves only the
  // open floor uncovered, and it derives that floor from the same level, so the two agree.
  const int level = Game().d_Dungeon._currentLevel;
  _playDungeon->object().parent()->Show();
  _playDungeon->Show();
  _playDungeon->GameSetting(_dungeonLobby->goldbarPerClick(),
                            static_cast<float>(SaturatingMultiply(level, kEnemyRatePerLevel)),
                            _LevelIndex);
  _playDungeon->SetText(ToText(tower::StageOf(level)), ToText(_LevelIndex + 1));
  _dungeonLobby->Hide();
  Dungeon_Lobby::ReadyBackKey();
}

}  // namespace drovik
