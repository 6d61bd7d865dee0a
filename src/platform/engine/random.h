#pragma once

#include <cstdint>

namespace drovik {

// Gives the same numbers from the same seed on every host, which the standard distributions do not.
class RandomNumbers final {
 public:
  explicit RandomNumbers(std::uint64_t seed) : state_(seed) {}

  // From `low` up to but not including `high`; `low` when that range is empty.
  int Range(int low, int high);
  // From `low` to `high`, both included.
  float Range(float low, float high);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace drovik
