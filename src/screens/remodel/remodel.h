#pragma once

namespace drovik {

struct Stage;

// The remodelling screen, its tabs and the brick clicker. The building shop must stand already.
void BuildRemodeling(Stage& stage);

}  // namespace drovik
