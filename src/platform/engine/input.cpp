/*
 * Turns the host's queued reports into calls on pointer targets. Dispatch replays them in order; a
 * press finds its target by walking the object tree, and a Pointer then remembers that target
 * until the finger lifts. Moves go to the remembered target, whatever is now under the finger,
 * until a drag passes it to an ancestor. Touches and the back key are kept for the game until the
 * next Dispatch.
 */
#include "platform/engine/input.h"

#include <algorithm>

#include "platform/engine/pointer_target.h"

namespace drovik {
namespace {

// How far a finger may wander before its press becomes a drag.
constexpr float kDragThreshold = 12;

// Searches depth first with the last child first, and tries the object's own target only after its
// children. The test uses the upright rectangle around the box, also for a rotated object.
PointerTarget* HitTree(Object& object, const Affine& parent, Vec2 point) {
  const Affine transform = parent * object.LocalTransform();
  PointerTarget* const own = object.pointer_target();
  const bool inside = (own || object.clips) && transform.Bounds(object.box()).Contains(point);
  // A clipping object hides its whole subtree outside its box; without clipping, children can be
  // hit beyond their parent's box.
  if (object.clips && !inside) return nullptr;
  const auto children = object.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->IsShown()) continue;
    if (PointerTarget* hit = HitTree(**child, transform, point)) return hit;
  }
  return own && inside && own->active() ? own : nullptr;
}

// The nearest of `target` and its ancestors' targets for which `wants` holds.
template <typename Predicate>
PointerTarget* Bubble(PointerTarget* target, Predicate wants) {
  for (Object* object = target ? &target->object() : nullptr; object; object = object->parent()) {
    PointerTarget* candidate = object->pointer_target();
    if (candidate && candidate->active() && wants(*candidate)) return candidate;
  }
  return nullptr;
}

}  // namespace

PointerTarget* HitTest(Object& root, Vec2 point) {
  return kCanvas.Contains(point) ? HitTree(root, {}, point) : nullptr;
}

bool Touch::Hits(std::string_view tag) const {
  return dynamic_cast<TapArea*>(target.get()) && target->object().tag == tag;
}

void Input::Dispatch(Object& root) {
  touches_.clear();
  back_pressed_ = false;
  // The queue is emptied before the replay, so anything reported by a handler waits for the next
  // Dispatch.
  for (const Report& report : std::exchange(queue_, {})) {
    switch (report.kind) {
      case Kind::Down:
        Press(root, report.id, report.position);
        break;
      case Kind::Move:
        Move(report.id, report.position);
        break;
      case Kind::Up:
        Release(report.id, HitTest(root, report.position));
        break;
      case Kind::Cancel:
        Release(report.id, nullptr);
        break;
      case Kind::Wheel:
        // The predicate itself delivers the wheel: OnWheel is called on one target after another,
        // going up, until one returns true.
        Bubble(HitTest(root, report.position),
               [&](PointerTarget& target) { return target.OnWheel(report.units); });
        break;
      case Kind::Back:
        back_pressed_ = true;
        break;
    }
  }
}

void Input::CancelAll() {
  queue_.clear();
  touches_.clear();
  back_pressed_ = false;
  while (!pointers_.empty()) Release(pointers_.back().id, nullptr);
}

void Input::Press(Object& root, int id, Vec2 position) {
  Release(id, nullptr);  // in case the host lost this finger's last lift
  PointerTarget* target = HitTest(root, position);
  // Recorded before the check below, so the game sees the touch and its target even when the
  // widget is already held. The size is read before this finger is added, so the first finger gets
  // index 0.
  touches_.push_back({position, static_cast<int>(pointers_.size()), target});
  // A widget answers to one finger at a time.
  if (std::ranges::any_of(pointers_, [&](const Pointer& p) { return p.target.get() == target; })) {
    target = nullptr;
  }
  // A finger without a target is still kept, so that it counts towards the index of later touches.
  pointers_.push_back({id, position, position, target});
  if (target) target->OnPress(position);
}

void Input::Move(int id, Vec2 position) {
  const auto pointer = std::ranges::find(pointers_, id, &Pointer::id);
  if (pointer == pointers_.end() || !pointer->target) return;
  // The position advances even while the threshold is not reached, so the first OnDrag gets only
  // the latest step. With moves to 8 and then 14 units from the origin, the drag starts at 14 with
  // a step of 6.
  const Vec2 step = position - std::exchange(pointer->position, position);
  if (!pointer->dragging) {
    const Vec2 travel = position - pointer->origin;
    if (travel.Length() < kDragThreshold) return;
    PointerTarget* const pressed = pointer->target.get();
    PointerTarget* const taker =
        Bubble(pressed, [travel](PointerTarget& target) { return target.TakesDrag(travel); });
    if (!taker) return;
    pointer->dragging = true;
    pointer->target = taker;
    // When an ancestor takes the drag, such as a list around a button, the pressed widget is
    // released without a click and the ancestor gets the press it has not seen.
    if (taker != pressed) {
      pressed->OnRelease();
      taker->OnPress(position);
    }
  }
  pointer->target->OnDrag(position, step);
}

void Input::Release(int id, const PointerTarget* under) {
  const auto found = std::ranges::find(pointers_, id, &Pointer::id);
  if (found == pointers_.end()) return;
  // Copied and erased before the callbacks, so that a callback which changes `pointers_` can
  // neither invalidate it nor release it twice.
  const Pointer pointer = *found;
  pointers_.erase(found);
  if (!pointer.target) return;
  pointer.target->OnRelease();
  // A click needs the press and the lift on the same target with no drag between. A cancel passes
  // null as `under`, which matches no live target.
  if (!pointer.dragging && pointer.target.get() == under) pointer.target->OnClick();
}

}  // namespace drovik
