#pragma once

#include "platform/engine/event.h"
#include "platform/engine/pointer_target.h"

namespace drovik {

class Image;
class Text;

// It has no look of its own. A disabled one still stops pointers, but raises nothing.
class Button : public PointerTarget {
 public:
  Event<> clicked;
  Event<> pressed;
  // Follows every `pressed`, even if the button has been hidden or disabled meanwhile.
  Event<> released;
  Event<bool> interactable_changed;

  // Its face and caption, where it has them.
  Ref<Image> image;
  Ref<Text> label;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  bool IsControl() const override { return true; }
  bool AcceptsPress() const override { return interactable_; }
  void OnPress(Vec2 position) override;
  void OnRelease() override;
  void OnClick() override;

 private:
  void OnDisable() override { OnRelease(); }

  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace drovik
