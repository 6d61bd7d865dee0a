/*
 * Clamps a value to 0..1, shows it as the bar's fill, and raises `changed` only when it differs
 * from the last.
 */
#include "platform/widgets/slider.h"

#include <algorithm>

#include "platform/widgets/image.h"

namespace drovik {

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  bar->fill = value;
  if (std::exchange(value_, value) != value) changed.Raise(value);
}

void Slider::OnPress(Vec2 position) {
  if (!interactable) return;
  // Local x is measured from the middle, so half a width is added: the middle gives 0.5.
  SetValue(object().WorldTransform().Unapply(position).x / object().size.x + 0.5f);
}

}  // namespace drovik
