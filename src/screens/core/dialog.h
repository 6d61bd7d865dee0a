#pragma once

#include <string>
#include <string_view>

#include "screens/kit/panels.h"

// Pieces that the shell's windows share.
namespace drovik {

// A popup in which Drovik pulls a face beside a few lines of text, above one row of buttons.
struct Dialog {
  Object& panel;
  Text& message;

  // One button in the middle, or two side by side. All of them click.
  Button& AddOnly(kit::Operation operation, std::string caption) const;
  Button& AddLeft(kit::Operation operation, Color color, std::string caption) const;
  Button& AddRight(kit::Operation operation, Color color, std::string caption) const;
};
Dialog AddDialog(Object& window, std::string title, std::string_view expression,
                 std::string message = {});

// A button with an icon before its caption.
Button& AddCaptionedButton(Object& parent, kit::Operation operation, const Rect& place, Color color,
                           Sprite icon, std::string caption);

}  // namespace drovik
