#pragma once

namespace drovik {
class Dungeon_GPCPopup;
class Dungeon_Lobby;
class Dungeon_Upgrade;
class PlayDungeons;
}  // namespace drovik

namespace drovik::dungeon {

class Sounds;

// The tower with its floors, and everything that opens over it.
void BuildLobby(Dungeon_Lobby& lobby, PlayDungeons& matches, const Sounds& sounds);
Dungeon_Upgrade& AddUpgradeScreen(Dungeon_Lobby& lobby, const Sounds& sounds);
Dungeon_GPCPopup& AddChart(Dungeon_Lobby& lobby, const Sounds& sounds);

}  // namespace drovik::dungeon
