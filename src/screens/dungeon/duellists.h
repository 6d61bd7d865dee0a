#pragma once

namespace drovik {
class Dungeon_Enemy;
class Dungeon_Player;
class Object;
}  // namespace drovik

// The two figures of a match, each on its podium with its pile of gold bars.
namespace drovik::dungeon {

class DuelStanding;
class Sounds;

// With his skill buttons.
Dungeon_Player& AddDrovik(Object& screen, DuelStanding& standing, const Sounds& sounds);
Dungeon_Enemy& AddRival(Object& screen, int floor, DuelStanding& standing, const Sounds& sounds);

}  // namespace drovik::dungeon
