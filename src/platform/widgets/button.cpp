/*
 * Turns pointer calls into events, with held_ remembering an announced press so that its release
 * is still raised after the button is disabled.
 */
#include "platform/widgets/button.h"

namespace drovik {

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) {
    interactable_changed.Raise(interactable);
  }
}

void Button::OnPress(Vec2 /*position*/) {
  held_ = interactable_;
  if (held_) pressed.Raise();
}

void Button::OnRelease() {
  // Cleared before raising, so a handler that disables the button does not raise it again.
  if (std::exchange(held_, false)) released.Raise();
}

void Button::OnClick() {
  if (interactable_) clicked.Raise();
}

}  // namespace drovik
