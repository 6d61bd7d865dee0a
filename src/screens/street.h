#pragma once

namespace drovik {

struct Stage;

// The room, with Drovik and his pets in it.
void BuildStreet(Stage& stage);

}  // namespace drovik
