#pragma once

#include "platform/engine/geometry.h"

namespace drovik {

class ClickerGame;

inline constexpr Rect kSiteBand{0, 66, 600, 612};

// The picture in the middle of the brick clicker: the house, Drovik, the twenty builders and the
// bricks that they throw. All of it is the house's tap area.
void BuildBuildingSite(ClickerGame& clicker);

}  // namespace drovik
