#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic that gives the same result on every host and cannot overflow.
namespace drovik {

// The double-precision power, narrowed: single-precision powers differ between libraries.
inline float Pow(float base, float exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// The nearest whole number; a half goes to the even neighbour.
inline float RoundToEven(float value) {
  return std::nearbyint(value);
}

// Cuts towards zero and saturates; NaN gives 0.
template <typename Integer = int>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<Integer>(value);
  return value < 0 ? Limits::min() : 0;
}

constexpr int SaturatingAdd(int a, int b) {
  return Truncate(static_cast<double>(a) + b);
}
constexpr int SaturatingSubtract(int a, int b) {
  return Truncate(static_cast<double>(a) - b);
}
constexpr int SaturatingMultiply(int a, int b) {
  return Truncate(static_cast<double>(a) * b);
}

}  // namespace drovik
