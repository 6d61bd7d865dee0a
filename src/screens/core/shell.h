#pragma once

namespace drovik {

struct Stage;

// Everything around the features: number text, sound, the menus, the options and the small windows.
// It leaves MainMenu and MenuController on the stage for the features to wire themselves to.
void BuildShell(Stage& stage);

}  // namespace drovik
