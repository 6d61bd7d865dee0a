#pragma once

#include <string>
#include <vector>

namespace drovik {

// The controls to tap, one after the other, starting from the street.
using Route = std::vector<std::string>;

// Between them they show every screen that is open to a new player, or to one who owns everything.
std::vector<Route> RoutesToEveryScreen(bool late_game);

}  // namespace drovik
