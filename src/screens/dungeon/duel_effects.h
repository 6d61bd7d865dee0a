#pragma once

#include "screens/dungeon/dungeon_kit.h"

namespace drovik {
class Dungeon_CoinPool;
class Dungeon_TextPool;
class GoldbarsActive;
}  // namespace drovik

// What flies, flashes and freezes during a match.
namespace drovik::dungeon {

// The gold bar on a score plate, which jumps as each coin arrives.
Animator& AddGoldIcon(Object& parent, Vec2 at);
Dungeon_CoinPool& AddCoinPool(Object& parent, std::string name, Animator& icon);
Dungeon_TextPool& AddTextPool(Object& parent);

// Makes `effect`, which lies at Drovik's feet, rain gold bars into his can and then hide itself.
GoldbarsActive& FillGoldRush(Object& effect, Vec2 can, const Sounds& sounds);
// A block of ice that closes when shown, and shatters and hides on the trigger "Break".
Animator& AddIce(Object& parent, Vec2 feet, const Sounds& sounds);
// The fire behind a rival in a hurry. It begins hidden.
Animator& AddFlames(Object& parent, Vec2 feet);

}  // namespace drovik::dungeon
