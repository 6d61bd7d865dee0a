/*
 * Turns a seeded 64-bit counter into integers and floats within a range.
 */
#include "platform/engine/random.h"

namespace drovik {

// A counter, scrambled by two rounds of shifts and odd multipliers.
std::uint64_t RandomNumbers::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomNumbers::Range(int low, int high) {
  // Nothing is drawn here, so the sequence does not advance.
  if (high <= low) return low;
  // Widened first, since the difference can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomNumbers::Range(float low, float high) {
  constexpr double kLargest = (1 << 24) - 1;
  // The top 24 bits, over their largest value, reach exactly 1.
  const double share = static_cast<double>(Next() >> 40) / kLargest;
  return static_cast<float>(low + (static_cast<double>(high) - low) * share);
}

}  // namespace drovik
