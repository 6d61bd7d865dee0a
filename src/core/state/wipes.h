#pragma once

// The three ways of starting over, as lists of the keys that each deletes. None of them flushes,
// pauses saving or reloads the scene.
namespace drovik {

// What a revival gives up: gold, levels, income sources, training and remodelling.
void DeleteRevivalKeys();
// Reincarnation's own selection, which spares the last six workers but not the treasure level.
void DeleteReincarnationKeys();
// All progress. Device settings, one-time marks and the save copies stay.
void DeleteAllProgressKeys();

}  // namespace drovik
