#pragma once

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace drovik {

// The seeds that a random test runs on: from 1 to `usual_count`, unless DROVIK_SEEDS names one
// ("17") or a range ("1-500").
inline std::vector<int> Seeds(int usual_count = 1) {
  int first = 1;
  int last = usual_count;
  if (const char* wanted = std::getenv("DROVIK_SEEDS")) {
    const int read = std::sscanf(wanted, "%d-%d", &first, &last);
    if (read == 1) last = first;
    if (read < 1 || last < first) throw std::invalid_argument("DROVIK_SEEDS is not like 1-500");
  }
  std::vector<int> seeds(last - first + 1);
  std::iota(seeds.begin(), seeds.end(), first);
  return seeds;
}

}  // namespace drovik
