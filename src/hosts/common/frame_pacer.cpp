#include "hosts/common/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace drovik {
namespace {

// How long the full rate lasts after the last sign of motion. Two changes between steps within it
// are motion; one alone, such as a clock's figure turning over, is not.
constexpr Ticks kLively = kTicksPerSecond / 4;

}  // namespace

int FramePacer::Rate(const GameTime& time, bool changed, int asked) {
  const Ticks now = time.real_now();
  if (changed && !time.ambient_step()) {
    if (now - changed_between_steps_at_ <= kLively) lively_at_ = now;
    changed_between_steps_at_ = now;
  }
  if (std::exchange(touched_, false)) lively_at_ = now;
  return now - lively_at_ <= kLively ? asked : std::min(asked, kCalmRate);
}

}  // namespace drovik
