#pragma once

#include <vector>

#include "platform/ports/storage.h"

// Save copies are made from the stores and restored to them, never to the running scene.
namespace drovik {

// Brings the stores up to date with the running game, before they are copied.
void WriteOutProgress();

// Reloads the scene and applies `changes` between the old scene and the new one, so that nothing
// can write over them and they reach the disk in a single commit.
void RestoreAndReload(std::vector<StoredEntry> changes);

}  // namespace drovik
