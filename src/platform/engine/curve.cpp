/*
 * Gives a curve's value by finding the two keys around a time and easing between them.
 */
#include "platform/engine/curve.h"

#include <algorithm>

#include "platform/engine/geometry.h"

namespace drovik {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Spring:
      // Runs from 0 at the start to 1 at the end, passing 1 on the way: at 0.5 it gives 1 + 0.25 *
      // 0.35 = 1.0875.
      return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
  }
  return t;
}

float Curve::Evaluate(float time) const {
  // The first key strictly later than `time`, so the division below cannot be by zero, even when
  // keys share a time. There must be at least one key.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& last = *(next - 1);
  return Lerp(last.value, next->value, Eased(ease_, (time - last.time) / (next->time - last.time)));
}

}  // namespace drovik
