#include "hosts/common/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace drovik {
namespace {

// How long the full rate lasts after the last sign of motion. Two changes between steps within it
// are motion. One alone may be a clock's figure turning over, or the first frame of a spring: it
// buys only a few frames at the full rate, enough to see whether another follows.
constexpr Ticks kLively = kTicksPerSecond / 4;
constexpr Ticks kLone = kTicksPerSecond / 20;

}  // namespace

int FramePacer::Rate(const GameTime& time, bool changed, int asked) {
  const Ticks now = time.real_now();
  if (changed && !time.ambient_step()) {
    hold_ = now - changed_between_steps_at_ <= kLively ? kLively : kLone;
    lively_at_ = now;
    changed_between_steps_at_ = now;
  }
  if (std::exchange(touched_, false)) {
    hold_ = kLively;
    lively_at_ = now;
  }
  return now - lively_at_ <= hold_ ? asked : std::min(asked, kCalmRate);
}

}  // namespace drovik
