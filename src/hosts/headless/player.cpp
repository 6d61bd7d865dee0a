#include "hosts/headless/player.h"

#include <algorithm>
#include <cmath>

#include "platform/text/rich_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr int kFinger = 0;

void CollectShown(Object& object, std::vector<Object*>& shown) {
  shown.push_back(&object);
  for (const auto& child : object.children()) {
    if (child->IsShown()) CollectShown(*child, shown);
  }
}

// Whether the object's path ends with `name`, in whole steps.
bool IsNamed(const Object* object, std::string_view name) {
  for (; object && name.ends_with(object->name()); object = object->parent()) {
    name.remove_suffix(object->name().size());
    if (name.empty()) return true;
    if (!name.ends_with('/')) break;
    name.remove_suffix(1);
  }
  return false;
}

// The middle of what is on screen of it, or else the nearest part that nothing covers.
std::optional<Vec2> ExposedPoint(const PointerTarget& control, Object& root) {
  const Rect bounds = control.object().WorldBounds().Intersection(kCanvas);
  if (bounds.empty()) return std::nullopt;
  constexpr float kShares[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = bounds.middle() + Vec2{x * bounds.width, y * bounds.height};
      if (HitTest(root, point) == &control) return point;
    }
  }
  return std::nullopt;
}

// Lists stay scrolled only when that brought the control within reach and `stay` is set.
std::optional<Vec2> ReachControl(Object& object, Object& root, bool stay) {
  const PointerTarget* control = object.pointer_target();
  if (!control || !control->active() || !control->AcceptsPress()) return std::nullopt;
  std::vector<std::pair<ScrollView*, float>> scrolled;
  for (Object* above = object.parent(); above; above = above->parent()) {
    auto* list = above->Get<ScrollView>();
    if (!list) continue;
    scrolled.emplace_back(list, list->offset());
    const Rect bounds = object.WorldBounds();
    const Rect inside = bounds.Intersection(above->WorldBounds());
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

std::string Caption(const Object& object) {
  const Button* button = object.Get<Button>();
  const Text* text = button && button->label ? button->label.get() : object.Get<Text>();
  return text ? PlainText(text->text()) : std::string();
}

}  // namespace

Player::Player(const Ports& ports, SimulatedDevice& device, Template build_scene)
    : device_(device), engine_(ports, std::move(build_scene)) {
  Step();
}

void Player::Step() {
  device_.Pass(1.0 / kFrameRate);
  engine_.Frame(1.0 / kFrameRate);
}

void Player::Wait(double seconds) {
  for (auto frames = std::llround(seconds * kFrameRate); frames > 0; --frames) Step();
}

bool Player::Hold(std::string_view name, double seconds) {
  const std::optional<Vec2> point = Reach(name);
  if (point) Hold(*point, seconds);
  return point.has_value();
}

void Player::Hold(Vec2 point, double seconds) {
  engine_.input().PointerDown(kFinger, point);
  Wait(std::max(seconds, 1.0 / kFrameRate));
  engine_.input().PointerUp(kFinger, point);
  Step();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  engine_.input().PointerDown(kFinger, from);
  Step();
  const auto frames = std::max(1LL, std::llround(seconds * kFrameRate));
  for (long long frame = 1; frame <= frames; ++frame) {
    const float share = static_cast<float>(frame) / static_cast<float>(frames);
    engine_.input().PointerMove(kFinger, Lerp(from, to, share));
    Step();
  }
  engine_.input().PointerUp(kFinger, to);
  Step();
}

void Player::Back() {
  engine_.input().PressBack();
  Step();
  Step();
}

std::vector<Object*> Player::AllShown(std::string_view name) {
  std::vector<Object*> shown;
  CollectShown(engine_.scene().root(), shown);
  std::erase_if(shown, [name](const Object* object) { return !IsNamed(object, name); });
  return shown;
}

Object* Player::FindShown(std::string_view name) {
  const std::vector<Object*> found = AllShown(name);
  return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> Player::Reach(std::string_view name) {
  for (Object* object : AllShown(name)) {
    if (const auto point = ReachControl(*object, engine_.scene().root(), true)) return point;
  }
  return std::nullopt;
}

bool Player::CanPress(std::string_view name) {
  return std::ranges::any_of(AllShown(name), [this](Object* object) {
    return ReachControl(*object, engine_.scene().root(), false).has_value();
  });
}

std::vector<ScreenObject> Player::Screen() {
  Object& root = engine_.scene().root();
  std::vector<Object*> shown;
  CollectShown(root, shown);
  std::vector<ScreenObject> screen;
  for (Object* object : shown) {
    const bool control = object->pointer_target() && object->pointer_target()->IsControl();
    if (!control && !object->Get<Text>()) continue;
    screen.push_back({object->Path(), object->WorldBounds(), Caption(*object), control,
                      ReachControl(*object, root, false).has_value()});
  }
  return screen;
}

const DrawList& Player::Draw() {
  engine_.Draw(picture_);
  return picture_;
}

std::vector<std::string> Player::TakeProblems() {
  Draw();
  return engine_.TakeProblems();
}

}  // namespace drovik
