#pragma once

namespace drovik {

struct Stage;

// The room, and Drovik in it.
void BuildStreet(Stage& stage);

}  // namespace drovik
