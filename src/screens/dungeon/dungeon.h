#pragma once

namespace drovik {

struct Stage;

// The dungeon's two windows: the lobby, and the one that holds the matches.
void BuildDungeon(Stage& stage);

}  // namespace drovik
