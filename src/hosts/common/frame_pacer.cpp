#include "hosts/common/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace drovik {
namespace {

// How long the full rate lasts after the last sign of motion. Two changes between steps within it
// are motion. One alone may be a clock's figure turning over, or the first frame of a spring: it
// buys only a few frames at the full rate, enough to see whether another follows. A quicker
// ambient motion also counts as showing for this long after it last changed the picture.
constexpr Ticks kLively = kTicksPerSecond / 4;
constexpr Ticks kLone = kTicksPerSecond / 20;

}  // namespace

int FramePacer::Rate(const GameTime& time, bool changed, int asked) {
  const Ticks now = time.real_now();
  const bool quick_shows = now - changed_in_quick_step_at_ <= kLively;
  const bool stepped = quick_shows ? time.ambient_step() : time.slow_ambient_step();
  if (changed && !stepped) {
    hold_ = now - changed_between_steps_at_ <= kLively ? kLively : kLone;
    lively_at_ = now;
    changed_between_steps_at_ = now;
  }
  if (changed && time.ambient_step() && !time.slow_ambient_step()) {
    changed_in_quick_step_at_ = now;
  }
  if (std::exchange(touched_, false)) {
    hold_ = kLively;
    lively_at_ = now;
  }
  const int calm = now - changed_in_quick_step_at_ <= kLively ? kCalmRate : kSlowCalmRate;
  return now - lively_at_ <= hold_ ? asked : std::min(asked, calm);
}

}  // namespace drovik
