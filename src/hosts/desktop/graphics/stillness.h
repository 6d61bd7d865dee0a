#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "hosts/desktop/graphics/digest.h"

namespace drovik {

// Tells what is at rest from what is animated. Draw commands have no identity, so it remembers the
// numbers that they were drawn with.
class Stillness final {
 public:
  // Whether the same numbers were also noted in each of the last few frames.
  bool Note(std::initializer_list<float> numbers) {
    std::uint64_t hash = 0;
    for (float number : numbers) hash = Mixed(hash, number);
    const auto found = std::ranges::lower_bound(last_, hash, {}, &Sighting::hash);
    const bool seen = found != last_.end() && found->hash == hash;
    current_.push_back({hash, seen ? std::min(found->frames + 1, kFramesToRest) : 0});
    return current_.back().frames == kFramesToRest;
  }

  void EndFrame() {
    std::ranges::sort(current_, {}, &Sighting::hash);
    last_.swap(current_);
    current_.clear();
  }

 private:
  // More than one, since a swing passes through the same value on both sides of its turn.
  static constexpr int kFramesToRest = 2;

  struct Sighting {
    std::uint64_t hash;
    int frames;
  };

  std::vector<Sighting> last_;
  std::vector<Sighting> current_;
};

}  // namespace drovik
