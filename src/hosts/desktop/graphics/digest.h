#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace drovik {

// Folds the bits of a number into a running digest, in which order counts.
template <typename Number>
std::uint64_t Mixed(std::uint64_t digest, Number number) {
  using Bits = std::conditional_t<sizeof(Number) == 8, std::uint64_t, std::uint32_t>;
  return (std::rotl(digest, 23) ^ std::bit_cast<Bits>(number)) * 0x9e3779b97f4a7c15;
}

}  // namespace drovik
