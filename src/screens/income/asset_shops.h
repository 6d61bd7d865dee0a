#pragma once

namespace drovik {

struct Stage;
class TotalAsset;

// The shops of buildings, pictures, premium workers and companies, and their wares on the street.
void BuildAssetShops(Stage& stage, TotalAsset& assets);

}  // namespace drovik
