/*
 * Scrolls a child that is longer than its box by setting the child's position. Drag steps only add
 * up in dragged_; OnLateFrame spends the sum once a frame, measures a speed from it, and lets that
 * speed run down after the release. Whatever moves the content goes through ScrollTo, whose clamp
 * keeps offset_ between 0 and the overhang.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/services.h"
#include "platform/widgets/grid.h"

namespace drovik {
namespace {

constexpr float kFriction = 3;    // a fling loses all but 1/e of its speed in a third of a second
constexpr float kSmoothing = 20;  // how quickly the measured speed follows the finger
constexpr float kRestingSpeed = 8;

}  // namespace

void ScrollView::SetContent(Object& content) {
  content_ = content;
  grid_ = content.Get<Grid>();
  velocity_ = 0;
  ScrollTo(0);
}

float ScrollView::Overhang() const {
  const Vec2 excess = content_->size - object().size;
  return axis_ == Axis::Vertical ? excess.y : excess.x;
}

void ScrollView::ScrollTo(float offset) {
  if (grid_) grid_->Arrange();  // its size must be this frame's
  offset_ = std::clamp(offset, 0.0f, std::max(Overhang(), 0.0f));
  // Positions are taken middle to middle. With a box of 100 and content of 300 the overhang is
  // 200, so offset 0 gives a shift of -100 and offset 200 gives 100.
  const float shift = offset_ - Overhang() / 2;
  content_->position = axis_ == Axis::Vertical ? Vec2{0, shift} : Vec2{-shift, 0};
}

void ScrollView::Reveal(const Object& descendant) {
  velocity_ = 0;
  ScrollTo(offset_ - Forward(object().WorldTransform().Unapply(descendant.WorldPosition())));
}

void ScrollView::OnPress(Vec2 /*position*/) {
  held_ = true;
  velocity_ = 0;
}

bool ScrollView::TakesDrag(Vec2 travel) const {
  // The movement along the axis must be at least half the whole, so a drag within 60 degrees of
  // the axis is taken.
  return Overhang() > 0 && 2 * std::abs(Forward(travel)) >= travel.Length();
}

void ScrollView::OnDrag(Vec2 /*position*/, Vec2 step) {
  dragged_ += Forward(step);
}

bool ScrollView::OnWheel(float units) {
  velocity_ = 0;
  ScrollTo(offset_ + units);
  return true;
}

void ScrollView::OnEnable() {
  velocity_ = 0;
  ScrollTo(offset_);
}

void ScrollView::OnLateFrame() {
  const float delta = Time().unscaled_delta();
  float travel = std::exchange(dragged_, 0);
  if (held_ || travel != 0) {
    // A frame of 0.05 s or longer replaces the speed outright; a shorter one blends it in. A zero
    // delta would divide by zero.
    if (delta > 0) velocity_ = Lerp(velocity_, travel / delta, std::min(1.0f, delta * kSmoothing));
  } else {
    // The exponential makes a fling slow down alike at any frame rate.
    velocity_ = std::abs(velocity_) < kRestingSpeed ? 0 : velocity_ * std::exp(-kFriction * delta);
    travel = velocity_ * delta;
  }
  ScrollTo(offset_ + travel);
}

}  // namespace drovik
