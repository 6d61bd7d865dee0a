#pragma once

namespace drovik {
class Dungeon_Lobby;
class Dungeon_ResultPopup;
class PlayDungeons;
}  // namespace drovik

namespace drovik::dungeon {

class Sounds;

// The matches of all floors, and the result and pause popups that they share.
void BuildMatches(PlayDungeons& matches, Dungeon_Lobby& lobby, const Sounds& sounds);
Dungeon_ResultPopup& AddResultPopup(PlayDungeons& matches, const Sounds& sounds);
void AddPausePopup(PlayDungeons& matches, const Sounds& sounds);

}  // namespace drovik::dungeon
