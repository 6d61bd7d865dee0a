#pragma once

namespace drovik {

struct Stage;

// The window manager (on `stage.windows`), the popup spawner, the message board and the small
// windows that any feature may open.
void BuildWindows(Stage& stage);
// Once every feature has added its windows: puts the spawned popups in front of those, and the
// small windows in front of all, since they answer something done in the others.
void StackWindows(Stage& stage);

}  // namespace drovik
