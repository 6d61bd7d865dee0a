#pragma once

#include <cstdint>

#include "platform/engine/pointer_target.h"

namespace drovik {

class Grid;

// Shows part of a longer child through its object's box, moved by dragging, flinging and the wheel.
class ScrollView final : public PointerTarget {
 public:
  enum class Axis : std::uint8_t { Vertical, Horizontal };

  explicit ScrollView(Axis axis) : axis_(axis) {}

  Object& content() const { return *content_; }
  // `content` is a child of its object. It is shown from its top or left end.
  void SetContent(Object& content);

  // How far it is from that end.
  float offset() const { return offset_; }
  void ScrollTo(float offset);
  // Brings a descendant of the content as near to the middle as it can come.
  void Reveal(const Object& descendant);

  void OnPress(Vec2 position) override;
  void OnRelease() override { held_ = false; }
  bool TakesDrag(Vec2 travel) const override;
  void OnDrag(Vec2 position, Vec2 step) override;
  bool OnWheel(float units) override;

 private:
  void OnCreate() override { object().clips = true; }
  void OnEnable() override;
  void OnLateFrame() override;
  // The part of a movement that carries the content towards its end.
  float Forward(Vec2 step) const { return axis_ == Axis::Vertical ? step.y : -step.x; }
  float Overhang() const;

  Axis axis_;
  Wire<Object> content_;
  Ref<Grid> grid_;
  float offset_ = 0;
  float velocity_ = 0;
  float dragged_ = 0;  // in this frame
  bool held_ = false;
};

}  // namespace drovik
