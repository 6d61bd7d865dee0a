// Everything that the run state shows in the scene or tells to another feature.

#include "core/state/save.h"

namespace drovik {

// Runs once the whole state has been read, while saving is still paused.
void Save::ShowLoadedState() {}

// Runs after each level that a worker gains.
void Save::ShowAlbaMilestone(int /*alba*/) {}

}  // namespace drovik
