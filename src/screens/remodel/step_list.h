#pragma once

namespace drovik {

class Remodeling;

// Fills the remodelling panel: a banner of the work in hand, over a row for each step.
void BuildStepList(Remodeling& steps);

}  // namespace drovik
