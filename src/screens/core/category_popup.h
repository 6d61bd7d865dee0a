#pragma once

#include "core/ui/main_menu_entry.h"

namespace drovik {

class Text;
struct Stage;

// The frame around the stage's panels. MenuPopup is on `stage.category_popup`.
void BuildCategoryPopup(Stage& stage);

// A text that the ribbon shows after the title while that entry's panel is open, as "(3/17)" in
// "Workers (3/17)".
Text& AddTitleSuffix(Stage& stage, eMainMenu entry);

}  // namespace drovik
