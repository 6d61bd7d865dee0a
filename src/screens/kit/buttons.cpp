/*
 * Builds buttons in layers. AddHotspot makes the bare control with its operation and its squash,
 * AddButton gives it a face that follows the enabled state, and the remaining builders put a
 * caption or an icon on that face. The operation is moved down through the layers, so a builder
 * must not read it after passing it on.
 */
#include "screens/kit/buttons.h"

#include <algorithm>

#include "core/sound_components.h"
#include "core/ui/button_click.h"
#include "screens/kit/basics.h"

namespace drovik::kit {

Button& AddHotspot(Object& parent, Operation operation, const Rect& place) {
  Object& object = parent.AddChild(std::move(operation.name), place);
  Button& button = object.Add<Button>();
  // An operation without a function still gives a named button that squashes, and handlers can be
  // added to `clicked` later.
  if (operation.run) button.clicked.Add(button, std::move(operation.run));
  object.Add<ButtonClick>().pressedScale = {1.04f, 0.92f};
  return button;
}

Button& AddButton(Object& parent, Operation operation, const Rect& place, Color color) {
  Button& button = AddHotspot(parent, std::move(operation), place);
  Image& face = button.object().Add<Image>(Raised(color));
  button.image = face;
  // The face is the key under which this handler is registered, and AddTintedButton relies on that
  // to remove it.
  button.interactable_changed.Add(
      face, [&face, color](bool interactable) { face.slab->fill = interactable ? color : kStone; });
  return button;
}

Button& AddTextButton(Object& parent, Operation operation, const Rect& place, Color color,
                      std::string caption) {
  Button& button = AddButton(parent, std::move(operation), place, color);
  // The type shrinks with low buttons: a height of 76 gives the full 26, a height of 50 gives 21.
  button.label = AddText(button.object(), "Label", {0, 2, place.width - 20, place.height - 14},
                         Outlined(std::min(26.0f, place.height * 0.42f)), std::move(caption));
  return button;
}

Button& AddIconButton(Object& parent, Operation operation, const Rect& place, Sprite icon,
                      Color color) {
  Button& button = AddButton(parent, std::move(operation), place, color);
  const float side = std::min(place.width, place.height) * 0.72f;
  AddSprite(button.object(), "Icon", {0, 2, side, side}, std::move(icon));
  return button;
}

Button& AddTintedButton(Object& parent, Operation operation, const Rect& place) {
  Button& button = AddButton(parent, std::move(operation), place, kWhite);
  // Left in place, the handler would overwrite the slab's fill whenever the button is enabled or
  // disabled.
  button.interactable_changed.Remove(*button.image);
  return button;
}

Button& AddCaptionedButton(Object& parent, Operation operation, const Rect& place, Color color,
                           Sprite icon, std::string caption) {
  Button& button = AddButton(parent, std::move(operation), place, color);
  // At a width of 240 the icon spans -106 to -62 and the caption -58 to 106.
  AddSprite(button.object(), "Icon", {36 - place.width / 2, 2, 44, 44}, std::move(icon));
  button.label = AddText(button.object(), "Label", {24, 2, place.width - 76, place.height - 16},
                         Outlined(24), std::move(caption));
  return button;
}

Button& AddCloseButton(Object& parent, Operation operation, Vec2 at) {
  return AddIconButton(parent, std::move(operation), {at.x, at.y, 58, 58}, "icons/close", kCoral);
}

Button& Clicky(Button& button) {
  button.object().Add<ButtonClickSound>();
  return button;
}

}  // namespace drovik::kit
