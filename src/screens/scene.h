#pragma once

namespace drovik {

class Object;

// Builds the game's one scene under `root`, and registers its popups as resources.
void BuildScene(Object& root);

}  // namespace drovik
