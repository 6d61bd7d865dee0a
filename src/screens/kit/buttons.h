#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "screens/kit/operation.h"
#include "screens/kit/theme.h"

// Each button is named after its operation and squashes when pressed. One with a face turns grey
// while it is disabled; its `image` and `label` lead to the face and the caption.
namespace drovik::kit {

// Draws nothing: put pictures inside it, or lay it over some.
Button& AddHotspot(Object& parent, Operation operation, const Rect& place);
// A bare face, to put things on.
Button& AddButton(Object& parent, Operation operation, const Rect& place, Color color);
Button& AddTextButton(Object& parent, Operation operation, const Rect& place, Color color,
                      std::string caption);
Button& AddIconButton(Object& parent, Operation operation, const Rect& place, Sprite icon,
                      Color color = kCream);
// For a button whose face the rules tint: it does not turn grey by itself.
Button& AddTintedButton(Object& parent, Operation operation, const Rect& place);
// A button with an icon before its caption.
Button& AddCaptionedButton(Object& parent, Operation operation, const Rect& place, Color color,
                           Sprite icon, std::string caption);
// The red cross.
Button& AddCloseButton(Object& parent, Operation operation, Vec2 at);

// Gives the click sound to a button whose operation does not play it.
Button& Clicky(Button& button);

}  // namespace drovik::kit
