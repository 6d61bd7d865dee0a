#pragma once

namespace drovik {

struct Stage;

// The options window and its language popup.
void BuildOptions(Stage& stage);

}  // namespace drovik
