/*
 * Plays the game by feeding touches to the engine's input and running frames between them. Named
 * controls are first turned into canvas points by the reach functions, while the overloads that
 * take a point press there unchecked. All time passes through Step, which keeps the device's clock
 * and the engine in pace.
 */
#include "hosts/headless/player.h"

#include <algorithm>
#include <cmath>

#include "hosts/headless/reach.h"
#include "platform/text/rich_text.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace drovik {
namespace {

constexpr int kFinger = 0;

// A button's label comes before any text on the object itself; null when there is neither.
const Text* Caption(const Object& object) {
  const Button* button = object.Get<Button>();
  return button && button->label ? button->label.get() : object.Get<Text>();
}

}  // namespace

Player::Player(const Ports& ports, SimulatedDevice& device, Template build_scene)
    : device_(device), engine_(ports, std::move(build_scene)) {
  Step();
}

void Player::Step() {
  // The clock moves first, so the engine's frame already reads the new time.
  device_.Pass(1.0 / kFrameRate);
  engine_.Frame(1.0 / kFrameRate);
}

void Player::Wait(double seconds) {
  // Rounds to whole frames: 0.5 seconds runs 30, while 0.008 comes to 0.48 of a frame and runs
  // none.
  for (auto frames = std::llround(seconds * kFrameRate); frames > 0; --frames) Step();
}

bool Player::Hold(std::string_view name, double seconds) {
  const std::optional<Vec2> point = Reach(name);
  if (point) Hold(*point, seconds);
  return point.has_value();
}

void Player::Hold(Vec2 point, double seconds) {
  engine_.input().PointerDown(kFinger, point);
  // Even a tap of 0 seconds keeps the finger down for one frame, so that press and release fall in
  // different frames.
  Wait(std::max(seconds, 1.0 / kFrameRate));
  engine_.input().PointerUp(kFinger, point);
  Step();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  engine_.input().PointerDown(kFinger, from);
  Step();
  // At least one move is made, so the finger gets to `to` even in no time. For 0.05 seconds there
  // are 3, at a third, two thirds and the whole way.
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

Object* Player::FindShown(std::string_view name) {
  const std::vector<Object*> found = AllShown(engine_.scene().root(), name);
  return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> Player::Reach(std::string_view name) {
  return ReachNamed(engine_.scene().root(), name, true);
}

bool Player::CanPress(std::string_view name) {
  // Unlike Reach, asking this puts the lists back where they were.
  return ReachNamed(engine_.scene().root(), name, false).has_value();
}

std::vector<ScreenObject> Player::Screen() {
  Object& root = engine_.scene().root();
  std::vector<ScreenObject> screen;
  for (Object* object : AllShown(root)) {
    const bool control = object->pointer_target() && object->pointer_target()->IsControl();
    if (!control && !object->Get<Text>()) continue;
    ScreenObject shown{.path = object->Path(), .rect = object->WorldBounds()};
    if (const Text* caption = Caption(*object)) {
      shown.text = PlainText(caption->text());
      shown.shown = caption->layout().shown;
      shown.lines = caption->layout().lines;
    }
    shown.control = control;
    // Lists are put back after the test, so objects measured later in this loop are not shifted by
    // it.
    shown.pressable = ReachControl(*object, root, false).has_value();
    screen.push_back(std::move(shown));
  }
  return screen;
}

const DrawList& Player::Draw() {
  // The reference is to the player's own list, which the next Draw or TakeProblems writes to
  // again.
  engine_.Draw(picture_);
  return picture_;
}

std::vector<std::string> Player::TakeProblems() {
  Draw();
  return engine_.TakeProblems();
}

}  // namespace drovik
