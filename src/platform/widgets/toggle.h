#pragma once

#include "platform/widgets/button.h"

namespace drovik {

// A button that flips between on and off.
class Toggle final : public Button {
 public:
  Event<bool> changed;
  Wire<Object> mark;  // shown while it is on

  bool on() const { return on_; }
  void SetOn(bool on) {
    mark->SetShown(on);
    if (std::exchange(on_, on) != on) changed.Raise(on);
  }

  void OnClick() override {
    if (interactable()) SetOn(!on_);
    Button::OnClick();
  }

 private:
  void OnCreate() override { mark->SetShown(on_); }

  bool on_ = false;
};

}  // namespace drovik
