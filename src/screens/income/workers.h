#pragma once

namespace drovik {

struct Stage;
class TotalAsset;

// The workers' shop, and their figures on the pavement.
void BuildWorkers(Stage& stage, TotalAsset& assets);

}  // namespace drovik
