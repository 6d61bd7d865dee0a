#pragma once

// The shape of the dungeon, which the player knows as the golden tower. It is climbed again and
// again: one climb is a stage. Each function takes the dungeon level, which begins at 1.
namespace drovik::tower {

inline constexpr int kFloors = 10;

// From 1.
constexpr int StageOf(int level) {
  return (level - 1) / kFloors + 1;
}
// The index, from 0, of the floor that is open.
constexpr int FloorOf(int level) {
  return (level - 1) % kFloors;
}

}  // namespace drovik::tower
