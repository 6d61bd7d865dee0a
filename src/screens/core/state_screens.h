#pragma once

namespace drovik {

struct Stage;

// The registry, the run state with its auto-save note, the server time and the ticker.
void BuildRegistry(Stage& stage);

}  // namespace drovik
