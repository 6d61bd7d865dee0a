#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

namespace drovik {

class Object;
class PointerTarget;

// A finger, or the mouse button, that has just come down.
struct Touch {
  Vec2 position;
  int index = 0;              // how many others were already down
  Ref<PointerTarget> target;  // the topmost thing under it that takes pointers

  // Whether it landed on a TapArea with this tag, with no widget in the way.
  bool Hits(std::string_view tag) const;
};

// Collects what the host reports between frames and hands it to the widgets when a frame begins.
class Input final {
 public:
  // For the host. Positions are on the canvas; `id` tells fingers apart.
  void PointerDown(int id, Vec2 position) { queue_.push_back({Kind::Down, id, position}); }
  void PointerMove(int id, Vec2 position) { queue_.push_back({Kind::Move, id, position}); }
  void PointerUp(int id, Vec2 position) { queue_.push_back({Kind::Up, id, position}); }
  void PointerCancel(int id) { queue_.push_back({Kind::Cancel, id, {}}); }
  // Positive `units` move towards the end of a list.
  void Wheel(Vec2 position, float units) { queue_.push_back({Kind::Wheel, 0, position, units}); }
  // Once per press, however long the key is held.
  void PressBack() { queue_.push_back({Kind::Back, 0, {}}); }

  // For the game: what began in this frame.
  std::span<const Touch> touches() const { return touches_; }
  bool back_pressed() const { return back_pressed_; }

  // For the engine.
  void Dispatch(Object& root);
  void CancelAll();

 private:
  enum class Kind : std::uint8_t { Down, Move, Up, Cancel, Wheel, Back };
  struct Report {
    Kind kind;
    int id;
    Vec2 position;
    float units = 0;
  };
  struct Pointer {
    int id;
    Vec2 origin;
    Vec2 position;
    Ref<PointerTarget> target;
    bool dragging = false;
  };

  void Press(Object& root, int id, Vec2 position);
  void Move(int id, Vec2 position);
  // `under` is what the pointer was lifted from; it is clicked if it is also what was pressed.
  void Release(int id, const PointerTarget* under);

  std::vector<Report> queue_;
  std::vector<Pointer> pointers_;
  std::vector<Touch> touches_;
  bool back_pressed_ = false;
};

// The topmost shown pointer target at a point of the canvas, if any.
PointerTarget* HitTest(Object& root, Vec2 point);

}  // namespace drovik
