#pragma once

namespace drovik {

struct Stage;

// The seven shops of income sources, the training panel, and all that they put on the street.
void BuildIncome(Stage& stage);

}  // namespace drovik
