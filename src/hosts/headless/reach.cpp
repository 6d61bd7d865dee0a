/*
 * Searches the object tree by path and finds canvas points where a control can be pressed. To try
 * a control, the lists around it are really scrolled, then points on its visible part are put to a
 * hit test from the root, so whatever lies on top counts as in the way. Old offsets are noted
 * beforehand, which lets a failed or passing attempt be undone.
 */
#include "hosts/headless/reach.h"

#include "platform/engine/input.h"
#include "platform/ports/draw_list.h"
#include "platform/widgets/scroll_view.h"

namespace drovik {
namespace {

// A hidden child cuts off its whole branch; the root itself is taken as shown.
void CollectShown(Object& object, std::vector<Object*>& shown) {
  shown.push_back(&object);
  for (const auto& child : object.children()) {
    if (child->IsShown()) CollectShown(*child, shown);
  }
}

// Whether the object's path ends with `name`, in whole steps.
bool IsNamed(const Object* object, std::string_view name) {
  // Climbs from the object while eating `name` from its end: "Panel/Close" loses "Close", the
  // slash, then "Panel", and being empty has matched.
  for (; object && name.ends_with(object->name()); object = object->parent()) {
    name.remove_suffix(object->name().size());
    if (name.empty()) return true;
    // Something other than a slash means only part of a step matched, as when "Close" is held
    // against "MyClose".
    if (!name.ends_with('/')) break;
    name.remove_suffix(1);
  }
  return false;
}

// The middle of what is on screen of it, or else the nearest part that nothing covers.
std::optional<Vec2> ExposedPoint(const PointerTarget& control, Object& root) {
  const Rect bounds = control.object().WorldBounds().Intersection(kCanvas);
  if (bounds.empty()) return std::nullopt;
  // Shares of the visible size, from its middle: at a width of 100 the points lie 0, 20 or 40 to
  // either side, never on the edge.
  constexpr float kShares[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = bounds.middle() + Vec2{x * bounds.width, y * bounds.height};
      if (HitTest(root, point) == &control) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Object*> AllShown(Object& root) {
  std::vector<Object*> shown;
  CollectShown(root, shown);
  return shown;
}

std::vector<Object*> AllShown(Object& root, std::string_view name) {
  std::vector<Object*> shown = AllShown(root);
  std::erase_if(shown, [name](const Object* object) { return !IsNamed(object, name); });
  return shown;
}

std::optional<Vec2> ReachControl(Object& object, Object& root, bool stay) {
  const PointerTarget* control = object.pointer_target();
  if (!control || !control->active() || !control->AcceptsPress()) return std::nullopt;
  std::vector<std::pair<ScrollView*, float>> scrolled;
  for (Object* above = object.parent(); above; above = above->parent()) {
    auto* list = above->Get<ScrollView>();
    if (!list) continue;
    scrolled.emplace_back(list, list->offset());
    // Measured afresh for each list, since scrolling an inner one may have moved the object.
    const Rect bounds = object.WorldBounds();
    const Rect inside = bounds.Intersection(above->WorldBounds());
    // Up to one unit on each axis may be cut off and the object still counts as whole.
    const bool whole = inside.width > bounds.width - 1 && inside.height > bounds.height - 1;
    if (whole) {
      list->ScrollTo(list->offset());
    } else {
      list->Reveal(object);
    }
  }
  const std::optional<Vec2> point = ExposedPoint(*control, root);
  if (!point || !stay) {
    for (const auto& [list, offset] : scrolled) list->ScrollTo(offset);
  }
  return point;
}

std::optional<Vec2> ReachNamed(Object& root, std::string_view name, bool stay) {
  // Several objects may fit the name; one that cannot be reached has its lists put back before the
  // next is tried.
  for (Object* object : AllShown(root, name)) {
    if (const auto point = ReachControl(*object, root, stay)) return point;
  }
  return std::nullopt;
}

}  // namespace drovik
