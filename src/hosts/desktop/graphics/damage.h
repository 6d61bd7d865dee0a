#pragma once

#include <SDL.h>

#include <vector>

#include "hosts/desktop/graphics/batch.h"

namespace drovik {

// Finds where a picture differs from the one before it, from the footprints of what it draws, back
// to front. A change covers where a thing was as well as where it is.
class Damage final {
 public:
  // Where these differ from the footprints of the last call: a few rectangles within `target`, none
  // of which overlaps another. The whole target the first time, after Forget, or when the target
  // changes.
  const std::vector<SDL_Rect>& Update(std::vector<Footprint> footprints, const SDL_Rect& target);
  void Forget() { known_ = false; }
  // Whether all that differs from the footprints of the last call is things that have drifted by
  // less than a pixel, in place and size, and have not changed otherwise.
  bool OnlyDrifted(const std::vector<Footprint>& footprints) const;

 private:
  std::vector<Footprint> last_;
  SDL_Rect target_{};
  bool known_ = false;
  std::vector<SDL_Rect> rects_;
};

}  // namespace drovik
