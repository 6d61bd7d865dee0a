#pragma once

#include <map>
#include <string>

// What must hold of the running game, whatever has been done to it.
namespace drovik {

class Player;

// No balance is negative or NaN, and nothing on the screen is NaN. A damaged save may hold debts.
void ExpectSound(Player& player, bool damaged);

// The street and the menu bar are within reach, with nothing open over them.
bool IsOnMainScreen(Player& player);
// On the main screen: time runs at full rate, taps pay and progress is saved.
void ExpectRunning(Player& player);

// What the player has that time alone does not change, by name.
using Belongings = std::map<std::string, double>;
Belongings CountBelongings();

}  // namespace drovik
