#include "screens/dungeon/dungeon.h"

#include "core/game_manager.h"
#include "core/ui/main_menu.h"
#include "core/ui/messages.h"
#include "dungeon/dungeon_lobby.h"
#include "dungeon/play_dungeons.h"
#include "screens/dungeon/dungeon_kit.h"
#include "screens/dungeon/lobby_screen.h"
#include "screens/dungeon/match_screen.h"
#include "screens/events/comic.h"
#include "screens/stage.h"

namespace drovik {

void BuildDungeon(Stage& stage) {
  const dungeon::Sounds sounds(stage.managers);

  Object& lobby_window = kit::AddHidden(stage.windows, "DungeonLobby", kit::kScreen);
  lobby_window.tag = Dungeon_Lobby::kTag;
  auto& lobby = lobby_window.Add<Dungeon_Lobby>();

  Object& match_window = kit::AddHidden(stage.windows, "Dungeon", kit::kScreen);
  match_window.tag = PlayDungeons::kTag;
  auto& matches = match_window.Add<PlayDungeons>();

  lobby.comic = BuildDungeonComic;

  Game().mainMenu->DungeonLobby = lobby_window;
  Messages& messages = *stage.windows.Get<Messages>();
  messages._dungeonLobby = lobby;
  messages._playDungeons = matches;

  // Each screen is a step of its own, for the host to spread.
  stage.Then([&matches, &lobby, sounds](Stage&) { dungeon::BuildMatches(matches, lobby, sounds); });
  stage.Then([&matches, &lobby, sounds](Stage&) { dungeon::BuildLobby(lobby, matches, sounds); });
}

}  // namespace drovik
