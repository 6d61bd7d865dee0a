#pragma once

namespace drovik {

struct Stage;

// The sound manager and its list of sounds.
void BuildSounds(Stage& stage);

}  // namespace drovik
