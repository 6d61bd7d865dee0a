#pragma once

#include "core/ui/main_menu_entry.h"

namespace drovik {

class Object;
struct Stage;

// The scrolling menu bar and the side buttons, with their notice marks. MainMenu is on
// `stage.menu_bar`, and NoticeController on `stage.managers`.
void BuildMenuBar(Stage& stage);

// The button of an entry, in the bar or at the side.
Object& MenuEntry(Stage& stage, eMainMenu entry);
// A hidden red dot on its corner.
Object& AddMenuMark(Stage& stage, eMainMenu entry);

}  // namespace drovik
