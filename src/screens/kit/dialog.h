#pragma once

#include <string>
#include <string_view>

#include "screens/kit/panels.h"

namespace drovik::kit {

// A popup in which Drovik pulls a face beside a few lines of text, above one row of buttons.
struct Dialog {
  Object& panel;
  Text& message;

  // One button in the middle, or two side by side. All of them click.
  Button& AddOnly(Operation operation, std::string caption) const;
  Button& AddLeft(Operation operation, Color color, std::string caption) const;
  Button& AddRight(Operation operation, Color color, std::string caption) const;
};
Dialog AddDialog(Object& window, std::string title, std::string_view expression,
                 std::string message = {});

}  // namespace drovik::kit
