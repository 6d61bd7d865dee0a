#pragma once

namespace drovik {

struct Stage;

// The training panel, and the component that runs its gauges while it is closed.
void BuildTraining(Stage& stage);

}  // namespace drovik
